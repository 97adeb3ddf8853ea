// Query results as the shell writes long ones: each column name once, then the rows as lists.
import type { SqlRow, SqlValue } from './sql';

/** A query's rows with their column names given once. */
export interface RowLists {
  columns: string[];
  rows: SqlValue[][];
}

/**
 * The rows as objects keyed by column name, as a select answers them. A later column of the
 * same name wins, as it does when the objects are read from JSON text.
 */
export function rowsAsObjects<T = SqlRow>({ columns, rows }: RowLists): T[] {
  const objects = new Array<T>(rows.length);
  for (let r = 0; r < rows.length; r++) {
    const values = rows[r];
    const row: SqlRow = {};
    for (let c = 0; c < columns.length; c++) row[columns[c]] = values[c];
    objects[r] = row as T;
  }
  return objects;
}
