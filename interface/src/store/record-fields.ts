// Small conversions shared by the Store's modules between stored rows and in-memory records.
import type { SqlValue } from '../db/sql';

/** A new record id: a random version-4 UUID in lower-case canonical form. */
export function newId(): string {
  return crypto.randomUUID();
}

/**
 * SQL that makes a new record id for each row a statement writes, in newId's form (a random
 * version-4 UUID in lower case), so ids of rows written by SQLite itself never cross the bridge.
 * Five random integers masked to their fields and written as hex by one printf: half the time
 * of hex() over five random blobs cut and joined (10,000 ids: about 12 ms against 30 ms).
 * `(random() & 16383) | 32768` gives the variant digit 8, 9, a or b.
 */
export const NEW_ID_SQL =
  "printf('%08x-%04x-4%03x-%04x-%012x', random() & 4294967295, random() & 65535, random() & 4095, " +
  '(random() & 16383) | 32768, random() & 281474976710655)';

/** The given id, or a new one when it is missing or empty. */
export function idOrNew(id: string | number | null | undefined): string {
  return id === undefined || id === null || id === '' ? newId() : String(id);
}

/** The current time as ISO 8601 UTC with milliseconds. */
export function nowIso(): string {
  return new Date().toISOString();
}

/** Drops a null `currency` read through NULLIF, so the home currency reads back as absent. */
export function withoutEmptyCurrency<T extends { currency?: string | null }>(
  row: T,
): Omit<T, 'currency'> & { currency?: string } {
  const { currency, ...rest } = row;
  return currency ? { ...rest, currency } : rest;
}

/** How one patch field is written: its fixed column and, where it differs, the stored value. */
export type PatchColumn<P> = { [K in keyof P]-?: [key: K, column: string, stored?: (value: P[K]) => SqlValue] }[keyof P];

/**
 * The `column = ?` assignments and values for the fields present in a partial patch, in the
 * order the columns are listed. Only the listed fixed column names reach the SQL text.
 */
export function patchAssignments<P extends object>(
  patch: P,
  columns: readonly PatchColumn<P>[],
): { assignments: string[]; values: SqlValue[] } {
  const assignments: string[] = [];
  const values: SqlValue[] = [];
  for (const [key, column, stored] of columns) {
    const value = patch[key];
    if (value === undefined) continue;
    assignments.push(`${column} = ?`);
    values.push(stored ? stored(value) : (value as SqlValue));
  }
  return { assignments, values };
}
