// The serialized queue and the write transaction through which every database call passes.

/** A bound value: text, number or null (booleans are passed as 1 or 0 by callers). */
export type SqlValue = string | number | null;
/** One selected row, keyed by column name or alias exactly as written in the SQL. */
export type SqlRow = Record<string, SqlValue>;

/** What the Store needs of a connection: statements, and optionally an exclusive slot. */
export interface SqlConnection {
  execute(sql: string, values?: SqlValue[]): Promise<void>;
  /**
   * Runs one statement once per row, binding `shared` and then the row's values, inside a
   * transaction only (it fails outside one); the rows are one unit, written all or none.
   */
  executeRows(sql: string, shared: SqlValue[], rows: readonly SqlValue[][]): Promise<void>;
  select<T = SqlRow>(sql: string, values?: SqlValue[]): Promise<T[]>;
  /**
   * Runs `task` alone on the connection. The task receives its own handle: statements sent
   * through it run at once inside the slot, while calls made through the connection itself
   * from anywhere else wait for the slot to end.
   */
  exclusive?<T>(task: (handle: SqlConnection) => Promise<T>): Promise<T>;
}

/** Returns a queue that runs the tasks given to it one at a time, in the order given. */
export function createSerializer(): <T>(task: () => Promise<T>) => Promise<T> {
  let tail: Promise<unknown> = Promise.resolve();
  return <T>(task: () => Promise<T>): Promise<T> => {
    const outcome = tail.then(task, task);
    // A failed task must not fail or block the tasks accepted after it.
    tail = outcome.then(
      () => undefined,
      () => undefined,
    );
    return outcome;
  };
}

/**
 * Runs `body` as one write transaction. With an exclusive slot the whole transaction holds the
 * connection, and the body must issue its statements through the handle it is given.
 */
export async function withTransaction<T>(
  db: SqlConnection,
  body: (tx: SqlConnection) => Promise<T>,
): Promise<T> {
  const run = async (tx: SqlConnection): Promise<T> => {
    await tx.execute('BEGIN IMMEDIATE');
    try {
      const result = await body(tx);
      await tx.execute('COMMIT');
      return result;
    } catch (error) {
      // The caller must see the first error, not a failure of the ROLLBACK itself.
      await tx.execute('ROLLBACK').catch(() => undefined);
      throw error;
    }
  };
  return db.exclusive ? db.exclusive(run) : run(db);
}
