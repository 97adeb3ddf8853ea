import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { openStore } from './store';

async function open() {
  const db = openNodeSqlite();
  return { db, store: await openStore(db) };
}

const count = async (db: ReturnType<typeof openNodeSqlite>, table: string) =>
  (await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${table}`))[0].n;

describe('bank accounts', () => {
  it('list in creation order with the home currency read back as absent', async () => {
    const { store } = await open();
    const first = await store.createBankAccount({ type: 'Checking', name: 'Everyday' });
    await store.createBankAccount({ id: 'eur', type: 'Savings', name: 'Euro', openingBalanceCents: -250, currency: 'EUR' });
    expect(first).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(await store.listBankAccounts()).toEqual([
      { id: first, type: 'Checking', name: 'Everyday', openingBalanceCents: 0 },
      { id: 'eur', type: 'Savings', name: 'Euro', openingBalanceCents: -250, currency: 'EUR' },
    ]);
  });

  it('update only the fields in the patch, a null currency returning to the home currency', async () => {
    const { store } = await open();
    await store.createBankAccount({ id: 'a', type: 'Checking', name: 'Old', openingBalanceCents: 100, currency: 'GBP' });
    await store.updateBankAccount('a', { name: 'New' });
    await store.updateBankAccount('a', {});
    expect(await store.listBankAccounts()).toEqual([
      { id: 'a', type: 'Checking', name: 'New', openingBalanceCents: 100, currency: 'GBP' },
    ]);
    await store.updateBankAccount('a', { currency: null, openingBalanceCents: 5 });
    expect(await store.listBankAccounts()).toEqual([{ id: 'a', type: 'Checking', name: 'New', openingBalanceCents: 5 }]);
  });

  it('give balances over all entries and over cleared entries', async () => {
    const { store } = await open();
    await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A', openingBalanceCents: 10_000 });
    await store.createBankAccount({ id: 'b', type: 'Savings', name: 'B', openingBalanceCents: -300 });
    const entry = { accountId: 'a', date: '2024-01-01', descr: '', memo: '' };
    await store.addTransaction({ ...entry, type: 'debit', amountCents: 500, cleared: false });
    await store.addTransaction({ ...entry, type: 'credit', amountCents: 2_000, cleared: true });
    await store.addTransaction({ ...entry, type: 'debit', amountCents: 700, cleared: true });
    expect(await store.accountBalances()).toEqual([
      { accountId: 'a', balanceCents: 10_800, clearedBalanceCents: 11_300 },
      { accountId: 'b', balanceCents: -300, clearedBalanceCents: -300 },
    ]);
  });

  it('take everything that belongs to them when deleted, and nothing else', async () => {
    const { db, store } = await open();
    await store.createBankAccount({ id: 'gone', type: 'Checking', name: 'Gone' });
    await store.createBankAccount({ id: 'kept', type: 'Checking', name: 'Kept' });
    for (const accountId of ['gone', 'kept']) {
      await store.addTransaction({ accountId, date: '2024-01-01', descr: 'x', memo: '', type: 'debit', amountCents: 1, cleared: true });
      await store.addReconciliation({ accountId, statementDate: '2024-01-31', statementBalanceCents: 0 });
      await store.upsertRecurringRule({
        accountId, descr: 'Rent', memo: '', type: 'debit', amountCents: 100,
        frequency: 'monthly', anchorDay: 1, nextDate: '2024-02-01', active: true,
      });
      const now = '2024-01-01T00:00:00.000Z';
      await db.execute(
        `INSERT INTO import_batch (id, account_id, filename, file_sha256, file_bytes, format, status,
           parsed_count, parsed_sum_cents, created_at) VALUES (?, ?, 'f.csv', 'h', 1, 'csv', 'staged', 1, 1, ?)`,
        [`batch-${accountId}`, accountId, now],
      );
      await db.execute(
        `INSERT INTO staged_transaction (id, batch_id, date, type, amount_cents, import_id)
         VALUES (?, ?, '2024-01-01', 'debit', 1, 'i')`,
        [`staged-${accountId}`, `batch-${accountId}`],
      );
      await db.execute(
        "INSERT INTO import_issue (id, batch_id, staged_id, issue_type, severity) VALUES (?, ?, ?, 'dup', 'warning')",
        [`issue-${accountId}`, `batch-${accountId}`, `staged-${accountId}`],
      );
      await db.execute("INSERT INTO import_evidence (batch_id, filename, content_b64, created_at) VALUES (?, 'f.csv', '', ?)", [
        `batch-${accountId}`,
        now,
      ]);
    }
    await store.recordNetWorthSnapshot('2024-01-01', 1);
    await db.execute("INSERT INTO import_log (at, event, detail, prev_hash, this_hash) VALUES ('t', 'parse', '', 'a', 'b')");

    await store.deleteBankAccount('gone');

    for (const table of [
      'bank_transaction', 'reconciliation', 'recurring_rule', 'import_batch',
      'staged_transaction', 'import_issue', 'import_evidence',
    ]) {
      expect([table, await count(db, table)]).toEqual([table, 1]);
    }
    expect(await store.listTransactions('kept')).toHaveLength(1);
    expect(await count(db, 'net_worth_snapshot')).toBe(1);
    expect(await count(db, 'import_log')).toBe(1);
    expect(await store.postDueRecurring('2024-02-01')).toBe(1);
  });
});
