// Pins what the real statement files of the shared corpus yield, so that reading more kinds of
// file never changes the entries, issues or import ids of a file that was read before: a file
// imported once must be recognised when it is imported again. The corpus sits beside the
// project (../shared/fixtures/statements) and is not part of the repository; without it these
// cases are skipped. Run with PIN_STATEMENTS=write to write the pins anew (only on purpose).
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { sha256Hex } from '../model/hashing';
import { parseStatement } from './parse-statement';
import type { ParsedStatement } from './types';

const corpus = fileURLToPath(new URL('../../../../shared/fixtures/statements', import.meta.url));
const pinsFile = fileURLToPath(new URL('./real-files.pins.json', import.meta.url));

/** The day the files are read as seen from: two-digit years are read in the century around it. */
const PINNED_TODAY = '2026-12-18';

/** What one file yields in one date order: digests of the whole reading and of its ids, or the refusal. */
type Pin = { all: string; ids: string } | { refused: string };
type Pins = Record<string, { mdy: Pin; dmy: Pin }>;

function filesUnder(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true })
    .flatMap((item) => (item.isDirectory() ? filesUnder(join(folder, item.name)) : [join(folder, item.name)]))
    .filter((file) => !file.endsWith('.md'))
    .sort();
}

/** JSON with the keys of every object sorted, so that the order fields are set in does not matter. */
function canonical(value: unknown): string {
  return JSON.stringify(value, (_, inner: unknown) =>
    inner !== null && typeof inner === 'object' && !Array.isArray(inner)
      ? Object.fromEntries(Object.entries(inner).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)))
      : inner,
  );
}

function pinOf(read: () => ParsedStatement): Pin {
  try {
    const parsed = read();
    return { all: sha256Hex(canonical(parsed)), ids: sha256Hex(canonical(parsed.entries.map((e) => e.importId))) };
  } catch (failure) {
    return { refused: failure instanceof Error ? failure.message : String(failure) };
  }
}

/** A file's pins as its text was decoded before other encodings were read: UTF-8, mark dropped. */
function pinsFor(file: string): { mdy: Pin; dmy: Pin } {
  const text = new TextDecoder().decode(readFileSync(file));
  const read = (preferDayFirst: boolean) => () => parseStatement(basename(file), text, { preferDayFirst, today: PINNED_TODAY });
  return { mdy: pinOf(read(false)), dmy: pinOf(read(true)) };
}

describe.skipIf(!existsSync(corpus))('real statement files', () => {
  const files = existsSync(corpus) ? filesUnder(corpus) : [];
  const name = (file: string): string => file.slice(corpus.length + 1);

  if (process.env.PIN_STATEMENTS === 'write') {
    const pins: Pins = Object.fromEntries(files.map((file) => [name(file), pinsFor(file)]));
    writeFileSync(pinsFile, `${JSON.stringify(pins, null, 1)}\n`);
  }
  const pins = JSON.parse(readFileSync(pinsFile, 'utf8')) as Pins;

  it('are all pinned', () => {
    expect(files.map(name)).toEqual(Object.keys(pins).sort());
  });

  // Files refused before may now be read; a file that was read must be read the same way.
  const read = files.flatMap((file) =>
    (['mdy', 'dmy'] as const).filter((order) => !('refused' in pins[name(file)][order])).map((order) => [name(file), order, file]),
  );
  it.each(read)('%s (%s) yields the entries, issues and import ids it yielded before', (key, order, file) => {
    expect(pinsFor(file)[order as 'mdy' | 'dmy']).toEqual(pins[key][order as 'mdy' | 'dmy']);
  });
});
