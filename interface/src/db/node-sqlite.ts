// A queued connection over a Node SQLite binding, so Store code runs against real SQLite in
// unit tests with the same queue and transaction discipline as inside the shell.
import Database from 'better-sqlite3';
import { QueuedConnection } from './queued-connection';
import type { SqlValue } from './sql';

/** The shell's bridge carries values and rows as JSON text: a number that is not finite arrives as null. */
const asJson = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

/**
 * Opens (or creates) a database file, or ':memory:', with the shell's connection settings.
 * `bridgeValues` carries bound values and rows through JSON text as the shell's bridge does,
 * where the Node binding alone would bind Infinity as a REAL.
 */
export function openNodeSqlite(
  file = ':memory:',
  { bridgeValues = false }: { bridgeValues?: boolean } = {},
): QueuedConnection & { raw: Database.Database } {
  const raw = new Database(file);
  raw.pragma('journal_mode = WAL');
  raw.pragma('foreign_keys = ON');
  raw.pragma('busy_timeout = 5000');
  const carry = bridgeValues ? asJson : <T>(value: T) => value;
  const connection = new QueuedConnection({
    // Yield to the event loop first, as a bridge round trip would, so ordering bugs show.
    run: async (sql: string, values: SqlValue[]) => {
      await Promise.resolve();
      raw.prepare(sql).run(...carry(values));
    },
    query: async <T>(sql: string, values: SqlValue[]) => {
      await Promise.resolve();
      const statement = raw.prepare(sql);
      return carry((statement.reader ? statement.all(...carry(values)) : (statement.run(...carry(values)), [])) as T[]);
    },
  });
  return Object.assign(connection, { raw });
}
