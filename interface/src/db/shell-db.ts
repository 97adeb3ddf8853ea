// The one connection to the database inside the desktop shell, over the SQL bridge.
import { DATABASE_URL } from '../constants';
import { invoke } from '../native/bridge';
import { createSerializer, type SqlConnection, type SqlRow, type SqlValue } from './sql';

type Queue = ReturnType<typeof createSerializer>;

/** The connection used by the Store inside the shell: every call goes through one queue. */
export class ShellDb implements SqlConnection {
  private readonly serialize: Queue = createSerializer();

  private constructor(readonly handle: string) {}

  /** Loads the database through the bridge and switches on foreign keys and the lock wait. */
  static async open(url: string = DATABASE_URL): Promise<ShellDb> {
    const handle = await invoke<string>('sql_load', { db: url });
    const db = new ShellDb(handle);
    await db.execute('PRAGMA foreign_keys = ON');
    await db.execute('PRAGMA busy_timeout = 5000');
    return db;
  }

  execute(sql: string, values: SqlValue[] = []): Promise<void> {
    return this.serialize(() => this.run(sql, values));
  }

  select<T = SqlRow>(sql: string, values: SqlValue[] = []): Promise<T[]> {
    return this.serialize(() => this.query<T>(sql, values));
  }

  exclusive<T>(task: (handle: SqlConnection) => Promise<T>): Promise<T> {
    return this.serialize(async () => {
      let open = true;
      const guard = () => {
        if (!open) throw new Error('a statement was sent after its exclusive task had ended');
      };
      const handle: SqlConnection = {
        execute: async (sql, values = []) => (guard(), this.run(sql, values)),
        select: async <R = SqlRow>(sql: string, values: SqlValue[] = []) => (guard(), this.query<R>(sql, values)),
        // A nested exclusive task simply continues inside the slot that is already held.
        exclusive: async <R>(inner: (h: SqlConnection) => Promise<R>) => (guard(), inner(handle)),
      };
      try {
        return await task(handle);
      } finally {
        open = false;
      }
    });
  }

  private async run(sql: string, values: SqlValue[]): Promise<void> {
    await invoke<[number, number]>('sql_execute', { db: this.handle, sql, values });
  }

  private query<T>(sql: string, values: SqlValue[]): Promise<T[]> {
    return invoke<T[]>('sql_select', { db: this.handle, sql, values });
  }
}
