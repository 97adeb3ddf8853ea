// Import ids of line-based statements. Such files carry no transaction id, so a row is known
// by what it says, plus a counter that tells identical rows of one file apart.
import type { EntryType } from '../model/records';

/** The description of an entry whose file gives none. */
export const NO_DESCRIPTION = '(no description)';

/** Date, cents, direction and lower-cased description: what identifies a row's content. */
function rowKey(date: string, amountCents: number, type: EntryType, descr: string): string {
  return `${date}|${amountCents}|${type === 'debit' ? 'd' : 'c'}|${descr.toLowerCase()}`;
}

/** Gives each key its count of earlier uses, so a file read twice yields the same ids. */
function occurrenceCounter(): (key: string) => number {
  const seen = new Map<string, number>();
  return (key) => {
    const count = seen.get(key) ?? 0;
    seen.set(key, count + 1);
    return count;
  };
}

/** Makes the import id of a row of one file, in the file's order. */
export type RowIdMaker = (date: string, amountCents: number, type: EntryType, descr: string) => string;

/** Import ids for the rows of one file: the format's prefix, the row's key and its count of earlier uses. */
export function rowIdMaker(prefix: 'csv' | 'qif' | 'mt940' | 'camt'): RowIdMaker {
  const nextOccurrence = occurrenceCounter();
  return (date, amountCents, type, descr) => {
    const key = rowKey(date, amountCents, type, descr);
    return `${prefix}:${key}#${nextOccurrence(key)}`;
  };
}
