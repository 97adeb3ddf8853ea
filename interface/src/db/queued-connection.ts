// A connection whose calls run one at a time, in the order issued, over some transport that
// runs single statements: the SQL bridge inside the shell, a Node SQLite binding in tests.
import { createSerializer, type SqlConnection, type SqlRow, type SqlValue } from './sql';

/** Runs one statement; the primitives every transport offers. */
export interface SqlTransport {
  run(sql: string, values: SqlValue[]): Promise<void>;
  /** Runs one statement once per row, bound after the shared values, inside a transaction; all rows or none. */
  runRows(sql: string, shared: SqlValue[], rows: readonly SqlValue[][]): Promise<void>;
  query<T>(sql: string, values: SqlValue[]): Promise<T[]>;
}

/** Serializes every call over a transport; exclusive tasks get a handle of their own. */
export class QueuedConnection implements SqlConnection {
  private readonly serialize = createSerializer();

  constructor(private readonly transport: SqlTransport) {}

  execute(sql: string, values: SqlValue[] = []): Promise<void> {
    return this.serialize(() => this.transport.run(sql, values));
  }

  executeRows(sql: string, shared: SqlValue[], rows: readonly SqlValue[][]): Promise<void> {
    return this.serialize(() => this.transport.runRows(sql, shared, rows));
  }

  select<T = SqlRow>(sql: string, values: SqlValue[] = []): Promise<T[]> {
    return this.serialize(() => this.transport.query<T>(sql, values));
  }

  exclusive<T>(task: (handle: SqlConnection) => Promise<T>): Promise<T> {
    return this.serialize(async () => {
      let open = true;
      const guard = (): void => {
        if (!open) throw new Error('a statement was sent after its exclusive task had ended');
      };
      const transport = this.transport;
      const handle: SqlConnection = {
        async execute(sql, values = []) {
          guard();
          return transport.run(sql, values);
        },
        async executeRows(sql, shared, rows) {
          guard();
          return transport.runRows(sql, shared, rows);
        },
        async select<R = SqlRow>(sql: string, values: SqlValue[] = []) {
          guard();
          return transport.query<R>(sql, values);
        },
        // A nested exclusive task continues inside the slot that is already held.
        async exclusive<R>(inner: (h: SqlConnection) => Promise<R>) {
          guard();
          return inner(handle);
        },
      };
      try {
        return await task(handle);
      } finally {
        open = false;
      }
    });
  }
}
