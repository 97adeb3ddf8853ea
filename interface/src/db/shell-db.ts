// The one connection to the database inside the desktop shell, over the SQL bridge.
import { DATABASE_URL } from '../constants';
import { invoke } from '../native/bridge';
import { QueuedConnection, type SqlTransport } from './queued-connection';
import { rowsAsObjects, type RowLists } from './row-lists';
import type { SqlValue } from './sql';

/** Statements over the SQL bridge on the database the shell opened under `handle`. */
export function shellTransport(handle: string): SqlTransport {
  return {
    run: async (sql, values) => {
      await invoke<[number, number]>('sql_execute', { db: handle, sql, values });
    },
    // Rows as plain lists in the request: no JSON text inside the JSON text, escaped and read twice.
    runRows: async (sql, values, rows) => {
      await invoke<[number, number]>('sql_execute_rows', { db: handle, sql, values, rows });
    },
    // Names once and rows as lists: a 100,000-entry register crosses as 10 MB of text, not 18.
    query: async <T>(sql: string, values: SqlValue[]) =>
      rowsAsObjects<T>(await invoke<RowLists>('sql_select_rows', { db: handle, sql, values })),
  };
}

/** The connection the Store uses inside the shell: every call goes through one queue. */
export class ShellDb extends QueuedConnection {
  private constructor(readonly handle: string) {
    super(shellTransport(handle));
  }

  /** Lets go of the loaded database, so the next load opens the file afresh (a copy put back in its place). */
  static async closeLoaded(url: string = DATABASE_URL): Promise<void> {
    await invoke('sql_close', { db: url });
  }

  /** Loads the database through the bridge and switches on foreign keys and the lock wait. */
  static async open(url: string = DATABASE_URL): Promise<ShellDb> {
    const handle = await invoke<string>('sql_load', { db: url });
    const db = new ShellDb(handle);
    await db.execute('PRAGMA foreign_keys = ON');
    await db.execute('PRAGMA busy_timeout = 5000');
    // SQLite's default page cache (2 MiB) spills a 10,000-row statement's import to the log
    // mid-transaction and reads index pages back again: 16 MiB, as the Node binding the tests
    // and the direct-insert benchmark use, took the import from 7.9x to 4.7x direct inserts.
    await db.execute('PRAGMA cache_size = -16000');
    return db;
  }
}
