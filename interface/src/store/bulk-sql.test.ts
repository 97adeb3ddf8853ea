import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { withTransaction, type SqlValue } from '../db/sql';
import { insertRows } from './bulk-sql';
import { NEW_ID_SQL } from './record-fields';

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

async function table() {
  const db = openNodeSqlite();
  await db.execute('CREATE TABLE t (id TEXT, batch TEXT, label TEXT, cents INTEGER, rate REAL, note TEXT)');
  return db;
}

describe('insertRows', () => {
  it('stores every value with its own type, rows in the order given', async () => {
    const db = await table();
    const rows: SqlValue[][] = [
      ['Café "Zürich" \\ 日本 \u{1F600}', 12_345, 0.1, null],
      ['', -9_007_199_254_740_991, 1e21, 'line\r\nbreak'],
      ['123', 0, -2.5, '[1,2]'],
    ];
    await withTransaction(db, (tx) => insertRows(tx, 't', ['label', 'cents', 'rate', 'note'], rows));
    const stored = await db.select<Record<string, SqlValue>>(
      'SELECT label, cents, typeof(cents) AS centsType, rate, typeof(rate) AS rateType, note, typeof(label) AS labelType FROM t ORDER BY rowid',
    );
    expect(stored).toEqual([
      { label: rows[0][0], cents: 12_345, centsType: 'integer', rate: 0.1, rateType: 'real', note: null, labelType: 'text' },
      { label: '', cents: -9_007_199_254_740_991, centsType: 'integer', rate: 1e21, rateType: 'real', note: 'line\r\nbreak', labelType: 'text' },
      { label: '123', cents: 0, centsType: 'integer', rate: -2.5, rateType: 'real', note: '[1,2]', labelType: 'text' },
    ]);
  });

  it('binds shared values once and gives each row a new id of its own', async () => {
    const db = await table();
    const rows = Array.from({ length: 25_001 }, (_, i): SqlValue[] => [`row ${i}`]);
    await withTransaction(db, (tx) =>
      insertRows(tx, 't', ['label'], rows, { shared: { batch: 'batch-1' }, computed: { id: NEW_ID_SQL } }),
    );
    const stored = await db.select<{ id: string; batch: string; label: string }>('SELECT id, batch, label FROM t ORDER BY rowid');
    expect(stored.map((row) => row.label)).toEqual(rows.map(([label]) => label));
    expect(new Set(stored.map((row) => row.batch))).toEqual(new Set(['batch-1']));
    expect(stored.every((row) => UUID_V4.test(row.id))).toBe(true);
    expect(new Set(stored.map((row) => row.id)).size).toBe(rows.length);
  });

  it('names each row by its place in the rows given, across the texts they are sent in', async () => {
    const db = await table();
    const rows = Array.from({ length: 5_002 }, (_, i): SqlValue[] => [`row ${i}`]);
    await withTransaction(db, (tx) =>
      insertRows(tx, 't', ['label'], rows, { shared: { batch: 'b1' }, positionId: { column: 'id', prefix: 'b1:r' } }),
    );
    const stored = await db.select<{ id: string; batch: string; label: string }>('SELECT id, batch, label FROM t ORDER BY rowid');
    expect(stored).toEqual(rows.map(([label], i) => ({ id: `b1:r${i}`, batch: 'b1', label })));
  });

  it('writes none of the rows when one fails, and nothing outside a transaction', async () => {
    const db = openNodeSqlite();
    await db.execute('CREATE TABLE u (id TEXT PRIMARY KEY, label TEXT)');
    // More rows than one request carries, the repeated id in the last request.
    const rows = Array.from({ length: 6_000 }, (_, i): SqlValue[] => [`id ${i}`, `row ${i}`]);
    rows.push(['id 0', 'again']);
    await expect(withTransaction(db, (tx) => insertRows(tx, 'u', ['id', 'label'], rows))).rejects.toThrow(
      /UNIQUE constraint failed: u\.id/,
    );
    await expect(insertRows(db, 'u', ['id', 'label'], [['a', 'alone']])).rejects.toThrow(
      'rows are written only inside a transaction',
    );
    expect(await db.select('SELECT * FROM u')).toEqual([]);
  });

  it('writes nothing for no rows', async () => {
    const db = await table();
    await withTransaction(db, (tx) => insertRows(tx, 't', ['label'], []));
    expect(await db.select('SELECT * FROM t')).toEqual([]);
  });
});
