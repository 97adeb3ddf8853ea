// Many rows per statement. Inside the shell every statement is a bridge round trip, so writing
// a 10,000-row statement one row at a time would cost 10,000 round trips.
import type { SqlConnection, SqlValue } from '../db/sql';

/** SQLite's default bound-variable limit (SQLITE_MAX_VARIABLE_NUMBER) since 3.32. */
const MAX_SQL_VARIABLES = 32766;
/** Keeps a statement's text and the bridge message carrying it moderate. */
const MAX_ROWS_PER_STATEMENT = 1000;
/**
 * Rows carried by one JSON text. A statement of 10,000 rows crosses in four messages of about
 * 0.5 MB, and the page writes each while the shell inserts the one before, so neither side waits
 * for the whole text; no single message grows without bound.
 */
const MAX_ROWS_PER_JSON_TEXT = 2_500;

/** "?, ?, ?" for n values. */
export function placeholders(count: number): string {
  return new Array<string>(count).fill('?').join(', ');
}

/** Splits items into runs small enough for one statement binding `perItem` values each. */
export function chunksFor<T>(items: readonly T[], perItem: number): T[][] {
  const size = Math.max(1, Math.min(MAX_ROWS_PER_STATEMENT, Math.floor(MAX_SQL_VARIABLES / perItem)));
  return runsOf(items, size);
}

function runsOf<T>(items: readonly T[], size: number): T[][] {
  const runs: T[][] = [];
  for (let start = 0; start < items.length; start += size) runs.push(items.slice(start, start + size));
  return runs;
}

/** Columns every inserted row shares, and a column SQLite fills with a new id for each row. */
export interface InsertOptions {
  /** Values bound once for all rows, keyed by their fixed column name. */
  shared?: Readonly<Record<string, SqlValue>>;
  /** A fixed SQL expression per column, evaluated by SQLite for each row (e.g. a new id). */
  computed?: Readonly<Record<string, string>>;
  /**
   * A column given the prefix followed by the row's position in `rows` (from 0): ids named within
   * their batch. They land in order beside each other in the table's index, where random ids
   * scatter: 10,000 staged rows insert in about half the time.
   */
  positionId?: { column: string; prefix: string };
}

/**
 * Inserts rows of values for a fixed column list, in the order given. The rows cross as one
 * JSON text that SQLite unpacks with json_each, rather than as one bound value each: on the
 * shell's bridge, 110,000 bound values cost far more to encode, carry and decode than one text
 * (10,000 staged rows: ten 11,000-value statements took most of the import's time).
 */
export async function insertRows(
  tx: SqlConnection,
  table: string,
  columns: readonly string[],
  rows: readonly SqlValue[][],
  options: InsertOptions = {},
): Promise<void> {
  const shared = Object.entries(options.shared ?? {});
  const computed = Object.entries(options.computed ?? {});
  const { positionId } = options;
  const names = [...columns, ...shared.map(([name]) => name), ...computed.map(([name]) => name)];
  // `->>` reads an array element as the SQL value it holds: text, integer, real or NULL.
  const sources = [
    ...columns.map((_, i) => `value ->> ${i}`),
    ...shared.map(() => '?'),
    ...computed.map(([, sql]) => sql),
  ];
  if (positionId) {
    names.push(positionId.column);
    // The prefix, then the slice's first position plus the row's place in the slice.
    sources.push('? || (CAST(? AS INTEGER) + key)');
  }
  const sql = `INSERT INTO ${table} (${names.join(', ')}) SELECT ${sources.join(', ')} FROM json_each(?) ORDER BY key`;
  const sharedValues = shared.map(([, value]) => value);
  let inFlight: Promise<void> | undefined;
  let start = 0;
  for (const run of runsOf(rows, MAX_ROWS_PER_JSON_TEXT)) {
    const text = JSON.stringify(run);
    // One slice at a time waits in the shell while the next is written.
    await inFlight;
    // The values bound come in the order of their places in the statement text.
    const position = positionId ? [positionId.prefix, start] : [];
    inFlight = tx.execute(sql, [...sharedValues, ...position, text]);
    start += run.length;
  }
  await inFlight;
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
