// Many rows per statement. Inside the shell every statement is a bridge round trip, so writing
// a 10,000-row statement one row at a time would cost 10,000 round trips.
import type { SqlConnection, SqlValue } from '../db/sql';

/** SQLite's default bound-variable limit (SQLITE_MAX_VARIABLE_NUMBER) since 3.32. */
const MAX_SQL_VARIABLES = 32766;
/** Keeps a statement's text and the bridge message carrying it moderate. */
const MAX_ROWS_PER_STATEMENT = 1000;
/**
 * Rows carried by one request. A statement of 10,000 rows crosses in four requests, and the
 * page writes each while the shell inserts the ones before, so neither side waits for the whole
 * text; no single message grows without bound.
 */
const MAX_ROWS_PER_REQUEST = 2_500;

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
   * Columns whose bound value is stored through a fixed SQL expression of its one "?" (e.g. the
   * hash of a row's text), keyed by column name.
   */
  boundThrough?: Readonly<Record<string, string>>;
  /**
   * A column given the prefix followed by the row's position in `rows` (from 0): ids named within
   * their batch. They land in order beside each other in the table's index, where random ids
   * scatter: 10,000 staged rows insert in about half the time.
   */
  positionId?: { column: string; prefix: string };
}

/**
 * Inserts rows of values for a fixed column list, in the order given, inside the caller's
 * transaction (it fails outside one). The rows cross as plain lists for one prepared statement
 * that the connection runs once per row. On the shell's bridge that costs least: 10,000 staged
 * rows as ten 11,000-value statements took most of the import's time, and as one JSON text
 * unpacked by SQLite (json_each) twice what binding them row by row costs, the text escaped
 * inside the request and read twice.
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
  // The shared values come first in the statement's text, as they are bound first.
  const names = shared.map(([name]) => name);
  const sources = shared.map(() => '?');
  const sharedValues = shared.map(([, value]) => value);
  if (positionId) {
    names.push(positionId.column);
    // The prefix, bound once, then the row's position, bound as the first value of each row.
    sources.push('? || CAST(? AS INTEGER)');
    sharedValues.push(positionId.prefix);
  }
  names.push(...columns, ...computed.map(([name]) => name));
  const through = options.boundThrough ?? {};
  sources.push(...columns.map((column) => through[column] ?? '?'), ...computed.map(([, sql]) => sql));
  const sql = `INSERT INTO ${table} (${names.join(', ')}) VALUES (${sources.join(', ')})`;
  // Two runs are in flight: the shell reads the next request while SQLite writes the one before
  // (10,000 staged rows: 3.5 ms of reading and the hops of each request off the critical path). A
  // run sent ahead of one whose failure ended the transaction is refused, never written alone.
  const inFlight: Promise<void>[] = [];
  try {
    for (let start = 0; start < rows.length; start += MAX_ROWS_PER_REQUEST) {
      const run = rows.slice(start, start + MAX_ROWS_PER_REQUEST);
      const sent = positionId ? run.map((row, i) => [start + i, ...row]) : run;
      if (inFlight.length === 2) await inFlight.shift();
      inFlight.push(tx.executeRows(sql, sharedValues, sent));
    }
    for (const run of inFlight) await run;
  } finally {
    // The first failure is the one reported; the runs after it fail with the transaction.
    for (const run of inFlight) run.catch(() => undefined);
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
