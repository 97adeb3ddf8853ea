// A queued connection over a Node SQLite binding, so Store code runs against real SQLite in
// unit tests with the same queue and transaction discipline as inside the shell.
import Database from 'better-sqlite3';
import { sha256Hex } from '../model/hashing';
import { QueuedConnection, type SqlTransport } from './queued-connection';
import type { SqlValue } from './sql';

/** The shell's bridge carries values and rows as JSON text: a number that is not finite arrives as null. */
const asJson = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

/**
 * Statements on an open Node SQLite binding. `carry` takes bound values and rows through the
 * form the shell's bridge gives them. Each call yields to the event loop first, as a bridge
 * round trip would, so ordering bugs show.
 */
export function nodeSqliteTransport(raw: Database.Database, carry: <T>(value: T) => T = (value) => value): SqlTransport {
  // The functions the shell adds to its connection.
  raw.function('sha256_hex', { deterministic: true }, (text: unknown) => (text === null ? null : sha256Hex(String(text))));
  return {
    run: async (sql: string, values: SqlValue[]) => {
      await Promise.resolve();
      raw.prepare(sql).run(...carry(values));
    },
    runRows: async (sql: string, shared: SqlValue[], rows: readonly SqlValue[][]) => {
      await Promise.resolve();
      // As in the shell: only inside the caller's transaction, in a savepoint, all rows or none.
      if (!raw.inTransaction) throw new Error('rows are written only inside a transaction');
      const statement = raw.prepare(sql);
      const bound = carry(shared);
      raw.transaction(() => {
        for (const row of carry(rows)) statement.run(...bound, ...row);
      })();
    },
    query: async <T>(sql: string, values: SqlValue[]) => {
      await Promise.resolve();
      const statement = raw.prepare(sql);
      return carry((statement.reader ? statement.all(...carry(values)) : (statement.run(...carry(values)), [])) as T[]);
    },
  };
}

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
  const connection = new QueuedConnection(nodeSqliteTransport(raw, bridgeValues ? asJson : undefined));
  return Object.assign(connection, { raw });
}
