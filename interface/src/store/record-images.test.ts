import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { openStore } from './store';

const entry = { accountId: 'a', date: '2026-01-05', descr: 'Coffee', memo: '', type: 'debit' as const, amountCents: 450, cleared: true };

describe('record images', () => {
  it('puts a deleted last row back beside the row that took its row id since, clobbering nothing', async () => {
    const db = openNodeSqlite();
    const store = await openStore(db);
    await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A' });
    await store.addTransaction({ ...entry, id: 'first' });
    await store.addTransaction({ ...entry, id: 'last', importId: 'FIT7' });
    const image = await store.transactionImage('last');
    expect(image).toMatchObject({ entry: { id: 'last', importId: 'FIT7', accountId: 'a' }, modifiedAt: null, position: 2 });
    await store.deleteTransaction('last');
    await store.addTransaction({ ...entry, id: 'newcomer' });
    await store.restoreTransaction(image!);
    const rows = await db.select<{ rowid: number; id: string; created_at: string }>('SELECT rowid, id, created_at FROM bank_transaction ORDER BY rowid');
    expect(rows.map((r) => r.id)).toEqual(['first', 'newcomer', 'last']);
    expect(rows[2]!.created_at).toBe(image!.createdAt);
    expect(await store.transactionImage('last')).toEqual({ ...image, position: 3 });
  });

  it('reads nothing for an id that is not there', async () => {
    const store = await openStore(openNodeSqlite());
    expect(await store.transactionImage('nope')).toBeNull();
    expect(await store.recurringRuleImage('nope')).toBeNull();
  });
});
