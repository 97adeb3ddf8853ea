// Whether a text is delimited data at all. A letter or notes saved as .csv or .txt holds commas
// too, but not in columns: its lines carry one field each, or counts of fields that differ from
// line to line. Such a text is not offered a column mapping; it is refused as a file we do not read.
import { CSV_DELIMITERS, fieldCounts } from './csv-fields';
import { LineWalker } from './lines';

/** Lines looked at, from the first non-blank one. */
const SAMPLE_LINES = 50;
/** The share of sampled lines that must agree on one count of two fields or more. */
const AGREEING_SHARE = 0.5;

/**
 * True when, for some delimiter, at least half of the first lines split into the same number of
 * fields, two or more: a table. A header above a few data rows agrees; prose does not.
 */
export function looksDelimited(text: string): boolean {
  const counts: number[][] = [];
  for (const walker = new LineWalker(text); counts.length < SAMPLE_LINES && walker.next(); ) counts.push(fieldCounts(walker.text));
  if (counts.length === 0) return false;
  return CSV_DELIMITERS.some((_, which) => {
    const tally = new Map<number, number>();
    for (const line of counts) {
      const fields = line[which]!;
      if (fields >= 2) tally.set(fields, (tally.get(fields) ?? 0) + 1);
    }
    const agreeing = Math.max(0, ...tally.values());
    return agreeing >= 2 || counts.length === 1 ? agreeing >= counts.length * AGREEING_SHARE : false;
  });
}
