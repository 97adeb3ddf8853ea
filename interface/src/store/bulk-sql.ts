// Many rows per statement. Inside the shell every statement is a bridge round trip, so writing
// a 10,000-row statement one row at a time would cost 10,000 round trips.
import type { SqlConnection, SqlValue } from '../db/sql';

/** SQLite's default bound-variable limit (SQLITE_MAX_VARIABLE_NUMBER) since 3.32. */
const MAX_SQL_VARIABLES = 32766;
/** Keeps a statement's text and the bridge message carrying it moderate. */
const MAX_ROWS_PER_STATEMENT = 1000;

/** "?, ?, ?" for n values. */
export function placeholders(count: number): string {
  return new Array<string>(count).fill('?').join(', ');
}

/** Splits items into runs small enough for one statement binding `perItem` values each. */
export function chunksFor<T>(items: readonly T[], perItem: number): T[][] {
  const size = Math.max(1, Math.min(MAX_ROWS_PER_STATEMENT, Math.floor(MAX_SQL_VARIABLES / perItem)));
  const chunks: T[][] = [];
  for (let start = 0; start < items.length; start += size) chunks.push(items.slice(start, start + size));
  return chunks;
}

/** Inserts rows of values for a fixed column list, many rows per statement. */
export async function insertRows(
  tx: SqlConnection,
  table: string,
  columns: readonly string[],
  rows: readonly SqlValue[][],
): Promise<void> {
  const row = `(${placeholders(columns.length)})`;
  for (const chunk of chunksFor(rows, columns.length)) {
    await tx.execute(
      `INSERT INTO ${table} (${columns.join(', ')}) VALUES ${new Array<string>(chunk.length).fill(row).join(', ')}`,
      chunk.flat(),
    );
  }
}

/** Runs a statement whose text holds one "(…)" list of ids, for every run of ids. */
export async function forIdChunks(
  tx: SqlConnection,
  ids: readonly string[],
  statement: (idList: string) => string,
  leadingValues: readonly SqlValue[] = [],
): Promise<void> {
  for (const chunk of chunksFor(ids, 1)) {
    await tx.execute(statement(`(${placeholders(chunk.length)})`), [...leadingValues, ...chunk]);
  }
}
