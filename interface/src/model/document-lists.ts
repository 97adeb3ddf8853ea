// Taking a backup document's lists and sections apart safely: a hand-edited file or another
// program's may hold anything where a list belongs, and each such place is refused in words
// rather than failing later as "….map is not a function".
import { recordProblem, type RecordKind, type RecordOf } from './record-checks';
import { UserError } from './user-error';

export const isRecord = (value: unknown): boolean => typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * The document's list, or an empty one when it has none. Anything else (a hand-edited file,
 * another program's) is refused here rather than failing later as "….map is not a function".
 */
export function listOf<T>(value: readonly T[] | null | undefined, what: string, path: string): readonly T[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) throw new UserError(`This backup's ${what} (${path}) are not a list, so it cannot be imported.`);
  if (!value.every(isRecord)) {
    throw new UserError(`This backup's ${what} (${path}) hold an entry that is not a record, so it cannot be imported.`);
  }
  return value;
}

/** A section of the document (such as banking), or an empty one when missing; anything else is refused. */
export function sectionOf<T extends object>(value: T | null | undefined, path: string): Partial<T> {
  if (value === undefined || value === null) return {};
  if (!isRecord(value)) throw new UserError(`This backup's ${path} is not in the form Tallowmere writes, so it cannot be imported.`);
  return value as Partial<T>;
}

/** The records unchanged, once every one of them can be used; the first that cannot refuses the document. */
export function usableRecords<K extends RecordKind, T extends RecordOf[K]>(kind: K, records: T[]): T[] {
  for (const record of records) {
    const found = recordProblem(kind, record);
    if (found) throw new UserError(`This backup cannot be imported: ${found.record} — ${found.problem}.`);
  }
  return records;
}

