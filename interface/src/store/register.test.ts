import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { openStore } from './store';

async function withAccount() {
  const db = openNodeSqlite();
  const store = await openStore(db);
  await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A' });
  return { db, store };
}

const modifiedAt = async (db: ReturnType<typeof openNodeSqlite>, id: string) =>
  (await db.select<{ m: string | null }>('SELECT modified_at AS m FROM bank_transaction WHERE id = ?', [id]))[0].m;

const base = { accountId: 'a', descr: '', memo: '', type: 'debit' as const, amountCents: 1, cleared: false };

describe('the register', () => {
  it('lists entries by date, then in the order added, with booleans and import ids read back', async () => {
    const { store } = await withAccount();
    await store.addTransaction({ ...base, id: 'late', date: '2024-03-01' });
    await store.addTransaction({ ...base, id: 'early-1', date: '2024-01-01', cleared: true, importId: 'FIT1' });
    await store.addTransaction({ ...base, id: 'early-2', date: '2024-01-01' });
    const listed = await store.listTransactions('a');
    expect(listed.map((t) => t.id)).toEqual(['early-1', 'early-2', 'late']);
    expect(listed[0]).toEqual({ ...base, id: 'early-1', date: '2024-01-01', cleared: true, importId: 'FIT1' });
    expect(listed[1]).toMatchObject({ cleared: false, importId: null });
  });

  it('stamps modified_at on every edit, toggling cleared alone included, and never on an empty patch', async () => {
    const { db, store } = await withAccount();
    await store.addTransaction({ ...base, id: 'imported', date: '2024-01-01', importId: 'FIT9' });
    await store.updateTransaction('imported', {});
    expect(await modifiedAt(db, 'imported')).toBeNull();
    await store.updateTransaction('imported', { cleared: true });
    expect(await modifiedAt(db, 'imported')).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect((await store.listTransactions('a'))[0].cleared).toBe(true);
  });

  it('writes only the fields in the patch', async () => {
    const { store } = await withAccount();
    await store.addTransaction({ ...base, id: 't', date: '2024-01-01', descr: 'Shop', memo: 'note' });
    await store.updateTransaction('t', { amountCents: 250, type: 'credit' });
    expect((await store.listTransactions('a'))[0]).toMatchObject({ descr: 'Shop', memo: 'note', amountCents: 250, type: 'credit' });
  });

  it('imports statement entries as cleared, skipping import ids the account already holds', async () => {
    const { store } = await withAccount();
    await store.addTransaction({ ...base, id: 'old', date: '2024-01-01', importId: 'FIT1' });
    const entry = { date: '2024-01-02', descr: 'Coffee', memo: '', type: 'debit' as const, amountCents: 300 };
    const result = await store.importStatementEntries('a', [
      { ...entry, importId: 'FIT1' },
      { ...entry, importId: 'FIT2' },
    ]);
    expect(result).toEqual({ added: 1, skipped: 1 });
    expect((await store.listTransactions('a')).map((t) => [t.importId, t.cleared])).toEqual([
      ['FIT1', false],
      ['FIT2', true],
    ]);
  });

  it('adds nothing when a statement repeats a new import id', async () => {
    const { store } = await withAccount();
    const entry = { date: '2024-01-02', descr: '', memo: '', type: 'credit' as const, amountCents: 1, importId: 'N' };
    await expect(store.importStatementEntries('a', [entry, entry])).rejects.toThrow(/UNIQUE/);
    expect(await store.listTransactions('a')).toEqual([]);
  });
});
