import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from './node-sqlite';
import { createSerializer, withTransaction, type SqlConnection } from './sql';

function deferred<T = void>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

async function freshDb() {
  const db = openNodeSqlite();
  await db.execute('CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)');
  return db;
}

const names = async (db: SqlConnection) =>
  (await db.select<{ name: string }>('SELECT name FROM item ORDER BY id')).map((r) => r.name);

describe('createSerializer', () => {
  it('runs tasks one at a time in the order they were given', async () => {
    const serialize = createSerializer();
    const gate = deferred();
    const events: string[] = [];
    const first = serialize(async () => {
      events.push('first start');
      await gate.promise;
      events.push('first end');
      return 1;
    });
    const second = serialize(async () => {
      events.push('second');
      return 2;
    });
    await Promise.resolve();
    expect(events).toEqual(['first start']);
    gate.resolve();
    expect(await Promise.all([first, second])).toEqual([1, 2]);
    expect(events).toEqual(['first start', 'first end', 'second']);
  });

  it('lets a failed task fail only its own caller', async () => {
    const serialize = createSerializer();
    const failed = serialize(async () => {
      throw new Error('boom');
    });
    const next = serialize(async () => 'next ran');
    await expect(failed).rejects.toThrow('boom');
    await expect(next).resolves.toBe('next ran');
  });
});

describe('a queued connection', () => {
  it('answers selects started together in order, each seeing a write issued before them', async () => {
    const db = await freshDb();
    const write = db.execute('INSERT INTO item (name) VALUES (?)', ['a']);
    const reads = [1, 2, 3].map(() => db.select('SELECT count(*) AS n FROM item'));
    await write;
    expect(await Promise.all(reads)).toEqual([[{ n: 1 }], [{ n: 1 }], [{ n: 1 }]]);
  });
});

describe('withTransaction', () => {
  it('commits the body and resolves with its result', async () => {
    const db = await freshDb();
    const result = await withTransaction(db, async (tx) => {
      await tx.execute('INSERT INTO item (name) VALUES (?)', ['a']);
      await tx.execute('INSERT INTO item (name) VALUES (?)', ['b']);
      return 'done';
    });
    expect(result).toBe('done');
    expect(await names(db)).toEqual(['a', 'b']);
  });

  it('rolls back every statement when the body throws, and rejects with the body’s error', async () => {
    const db = await freshDb();
    const attempt = withTransaction(db, async (tx) => {
      await tx.execute('INSERT INTO item (name) VALUES (?)', ['a']);
      await tx.execute('INSERT INTO item (name) VALUES (?)', ['b']);
      throw new Error('body failed');
    });
    await expect(attempt).rejects.toThrow('body failed');
    expect(await names(db)).toEqual([]);
  });

  it('tries a ROLLBACK after a failed COMMIT and hands the COMMIT’s error to the caller', async () => {
    const statements: string[] = [];
    const db: SqlConnection = {
      async execute(sql) {
        statements.push(sql);
        if (sql === 'COMMIT') throw new Error('database is locked');
        if (sql === 'ROLLBACK') throw new Error('no transaction is active');
      },
      async executeRows() {},
      async select() {
        return [];
      },
    };
    await expect(withTransaction(db, async () => 'x')).rejects.toThrow('database is locked');
    expect(statements).toEqual(['BEGIN IMMEDIATE', 'COMMIT', 'ROLLBACK']);
  });

  it('makes a write from outside wait for the transaction instead of joining it', async () => {
    const db = await freshDb();
    const insideStarted = deferred();
    const release = deferred();
    const transaction = withTransaction(db, async (tx) => {
      await tx.execute('INSERT INTO item (name) VALUES (?)', ['inside']);
      insideStarted.resolve();
      await release.promise;
      throw new Error('import failed');
    });
    await insideStarted.promise;
    // A background write fired while the transaction holds the connection.
    const background = db.execute('INSERT INTO item (name) VALUES (?)', ['background']);
    release.resolve();
    await expect(transaction).rejects.toThrow('import failed');
    await background;
    expect(await names(db)).toEqual(['background']);
  });

  it('refuses statements sent through a handle after its transaction ended', async () => {
    const db = await freshDb();
    let leaked: SqlConnection | undefined;
    await withTransaction(db, async (tx) => {
      leaked = tx;
    });
    await expect(leaked!.execute('INSERT INTO item (name) VALUES (?)', ['late'])).rejects.toThrow(
      'after its exclusive task had ended',
    );
  });
});
