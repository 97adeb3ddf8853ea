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
});
