// A queued connection over a Node SQLite binding, so Store code runs against real SQLite in
// unit tests with the same queue and transaction discipline as inside the shell.
import Database from 'better-sqlite3';
import { QueuedConnection } from './queued-connection';
import type { SqlValue } from './sql';

/** Opens (or creates) a database file, or ':memory:', with the shell's connection settings. */
export function openNodeSqlite(file = ':memory:'): QueuedConnection & { raw: Database.Database } {
  const raw = new Database(file);
  raw.pragma('journal_mode = WAL');
  raw.pragma('foreign_keys = ON');
  raw.pragma('busy_timeout = 5000');
  const connection = new QueuedConnection({
    // Yield to the event loop first, as a bridge round trip would, so ordering bugs show.
    run: async (sql: string, values: SqlValue[]) => {
      await Promise.resolve();
      raw.prepare(sql).run(...values);
    },
    query: async <T>(sql: string, values: SqlValue[]) => {
      await Promise.resolve();
      const statement = raw.prepare(sql);
      return (statement.reader ? statement.all(...values) : (statement.run(...values), [])) as T[];
    },
  });
  return Object.assign(connection, { raw });
}
