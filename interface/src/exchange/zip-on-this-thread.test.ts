import { afterEach, describe, expect, it, vi } from 'vitest';
import * as asImported from 'fflate';
import { strToU8 } from 'fflate/browser';
import { unzip, zip } from './zip-on-this-thread';
import { readWorkbook, writeWorkbook } from './workbook';

afterEach(() => vi.unstubAllGlobals());

// The shell's content policy makes `new Worker(blob:…)` throw; so does this stand-in.
function refuseWorkers(): void {
  vi.stubGlobal('Worker', class {
    constructor() {
      throw new DOMException('The operation is insecure.', 'SecurityError');
    }
  });
}

describe('the zip library on this thread', () => {
  it('zips and unzips members far past the sizes the library hands to a worker, with workers refused', async () => {
    refuseWorkers();
    const big = strToU8('<row>1</row>'.repeat(100_000));
    const archive = await new Promise<Uint8Array>((resolve, reject) =>
      zip({ 'xl/a.xml': big, 'b.xml': strToU8('b') }, (error, data) => (error ? reject(error) : resolve(data))),
    );
    const files = await new Promise<Record<string, Uint8Array>>((resolve, reject) =>
      unzip(archive, { filter: (file) => file.name.endsWith('a.xml') }, (error, data) => (error ? reject(error) : resolve(data))),
    );
    expect(Object.keys(files)).toEqual(['xl/a.xml']);
    expect(Buffer.from(files['xl/a.xml']!).equals(Buffer.from(big))).toBe(true);
    unzip(strToU8('not a zip'), (error) => expect(error).toBeInstanceOf(Error));
  });

  it('is what "fflate" means to every module the build bundles, the spreadsheet libraries included', () => {
    expect([asImported.zip, asImported.unzip]).toEqual([zip, unzip]);
    expect(asImported.zipSync).toBeTypeOf('function');
  });

  it('lets the spreadsheet libraries write and read a 20,000-row sheet with workers refused', async () => {
    refuseWorkers();
    const rows = [['n', 'text'], ...Array.from({ length: 20_000 }, (_, i) => [i, `entry ${i}`])];
    const blob = await writeWorkbook([{ name: 'Big', rows }]);
    expect(blob.size).toBeGreaterThan(160_000);
    const [sheet] = await readWorkbook(await blob.arrayBuffer());
    expect(sheet!.rows).toEqual(rows);
  }, 60_000);
});
