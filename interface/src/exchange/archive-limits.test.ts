import { zipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { WORKBOOK_FILE_LIMIT, WORKBOOK_INFLATED_LIMIT, checkWorkbookArchive } from './archive-limits';
import { readWorkbook, writeWorkbook } from './workbook';

function archive(members: Record<string, Uint8Array>, comment?: string): ArrayBuffer {
  const bytes = zipSync(members, { level: 1, ...(comment ? { comment } : {}) });
  return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength) as ArrayBuffer;
}

describe('workbook archive limits', () => {
  it('reads a real workbook, and one whose members together stay under the limit', async () => {
    const blob = await writeWorkbook([{ name: 'Profile', rows: [['key', 'value'], ['age', 47]] }]);
    const bytes = await blob.arrayBuffer();
    expect(() => checkWorkbookArchive(bytes)).not.toThrow();
    expect((await readWorkbook(bytes))[0].rows[1]).toEqual(['age', 47]);
    const justUnder = archive({ 'a.xml': new Uint8Array(WORKBOOK_INFLATED_LIMIT - 1024), 'b.xml': new Uint8Array(1024) }, 'PK\x05\x06 in a comment');
    expect(() => checkWorkbookArchive(justUnder)).not.toThrow();
  }, 60_000);

  it('refuses a small archive that inflates past the limit before inflating it', async () => {
    const bomb = archive({ 'xl/worksheets/sheet1.xml': new Uint8Array(WORKBOOK_INFLATED_LIMIT + 1) });
    expect(bomb.byteLength).toBeLessThan(200_000);
    await expect(readWorkbook(bomb)).rejects.toThrow(/would unpack to 50 MB, more than the 50 MB/);
    const spread = new Uint8Array(WORKBOOK_INFLATED_LIMIT / 4);
    expect(() => checkWorkbookArchive(archive({ 'a.xml': spread, 'b.xml': spread, 'c.xml': spread, 'd.xml': spread, 'e.xml': spread }))).toThrow(
      /would unpack to 63 MB/,
    );
  }, 60_000);

  it.each([
    ['a file larger than any workbook', new ArrayBuffer(WORKBOOK_FILE_LIMIT + 1), /more than the 20 MB/],
    ['text that is no archive', new TextEncoder().encode('hello, this is not a zip file at all').buffer, /not a workbook file/],
    ['an archive cut off inside its directory', archive({ 'a.xml': new Uint8Array(10) }).slice(0, -30), /not a workbook file/],
  ])('refuses %s with a plain message', (_name, bytes, message) => {
    expect(() => checkWorkbookArchive(bytes as ArrayBuffer)).toThrow(message);
  });

  it('refuses an archive whose directory points to the ZIP64 record', () => {
    const bytes = new Uint8Array(archive({ 'a.xml': new Uint8Array(10) }));
    const view = new DataView(bytes.buffer);
    view.setUint32(bytes.byteLength - 22 + 16, 0xffffffff, true);
    expect(() => checkWorkbookArchive(bytes.buffer)).toThrow(/ZIP64/);
  });

  describe('a directory that lies', () => {
    const packed = archive({ 'xl/worksheets/sheet1.xml': new Uint8Array(512 * 1024) });

    /** The archive with its one directory entry listed `copies` times, the end record saying so (or `total`). */
    function relisted(copies: number, { total = copies, edit }: { total?: number; edit?: (entry: DataView, index: number) => void } = {}): ArrayBuffer {
      const bytes = new Uint8Array(packed);
      const end = bytes.byteLength - 22;
      const view = new DataView(packed);
      const directory = view.getUint32(end + 16, true);
      const entry = bytes.slice(directory, end);
      const out = new Uint8Array(directory + entry.byteLength * copies + 22);
      out.set(bytes.subarray(0, directory));
      for (let i = 0; i < copies; i++) {
        const at = directory + i * entry.byteLength;
        out.set(entry, at);
        edit?.(new DataView(out.buffer, at, entry.byteLength), i);
      }
      out.set(bytes.subarray(end), out.byteLength - 22);
      const record = new DataView(out.buffer, out.byteLength - 22);
      record.setUint16(8, copies, true);
      record.setUint16(10, total, true);
      record.setUint32(12, entry.byteLength * copies, true);
      return out.buffer;
    }

    it.each([
      ['2,000 entries on this disk, 1 in all, each pointing at one 512 KiB member', relisted(2000, { total: 1 }), /table of contents does not match/],
      ['2,000 entries both counts agree on, all pointing at one member', relisted(2000), /table of contents does not match/],
      ['a second entry pointing into the first member’s packed bytes', relisted(2, { edit: (e, i) => i === 1 && e.setUint32(42, 40, true) }), /table of contents does not match/],
      ['an entry pointing past the end of the file', relisted(1, { edit: (e) => e.setUint32(42, 10_000_000, true) }), /table of contents does not match/],
      ['an entry whose packed size runs into the directory', relisted(1, { edit: (e) => e.setUint32(20, e.getUint32(20, true) + 100, true) }), /table of contents does not match/],
      ['an entry of a compression no workbook uses', relisted(1, { edit: (e) => e.setUint16(10, 12, true) }), /not a workbook file/],
      ['a directory on a second disk', (() => { const b = relisted(1); new DataView(b).setUint16(b.byteLength - 22 + 6, 1, true); return b; })(), /table of contents does not match/],
      ['an entry with a ZIP64 size marker', relisted(1, { edit: (e) => e.setUint32(24, 0xffffffff, true) }), /ZIP64/],
    ])('refuses %s before inflating anything', async (_name, bytes, message) => {
      expect(() => checkWorkbookArchive(bytes)).toThrow(message);
      await expect(readWorkbook(bytes)).rejects.toThrow(message);
    });

    it('still reads the honest archive it was made from', () => {
      expect(() => checkWorkbookArchive(relisted(1))).not.toThrow();
    });
  });
});
