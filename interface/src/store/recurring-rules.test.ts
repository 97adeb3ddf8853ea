import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import type { RecurringRule } from '../model/records';
import { openStore } from './store';

async function withAccount() {
  const store = await openStore(openNodeSqlite());
  await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A' });
  return store;
}

const rent: Omit<RecurringRule, 'id'> = {
  accountId: 'a',
  descr: 'Rent',
  memo: 'flat 2',
  type: 'debit',
  amountCents: 120_000,
  frequency: 'monthly',
  anchorDay: 31,
  nextDate: '2024-01-31',
  active: true,
};

describe('recurring rules', () => {
  it('post each due date up to and including today as uncleared entries and move the next date on', async () => {
    const store = await withAccount();
    const id = await store.upsertRecurringRule(rent);
    expect(await store.postDueRecurring('2024-04-30')).toBe(4);
    const posted = await store.listTransactions('a');
    expect(posted.map((t) => t.date)).toEqual(['2024-01-31', '2024-02-29', '2024-03-31', '2024-04-30']);
    expect(posted[0]).toMatchObject({ descr: 'Rent', memo: 'flat 2', type: 'debit', amountCents: 120_000, cleared: false, importId: null });
    expect(await store.listRecurringRules('a')).toEqual([{ ...rent, id, nextDate: '2024-05-31' }]);
    expect(await store.postDueRecurring('2024-04-30')).toBe(0);
  });

  it('catch up at most 120 entries per rule per call', async () => {
    const store = await withAccount();
    await store.upsertRecurringRule({ ...rent, frequency: 'weekly', anchorDay: 0, nextDate: '2021-10-04' });
    expect(await store.postDueRecurring('2024-06-30')).toBe(120);
    expect((await store.listRecurringRules('a'))[0].nextDate).toBe('2024-01-22');
    expect(await store.postDueRecurring('2024-06-30')).toBe(23);
    expect((await store.listRecurringRules('a'))[0].nextDate).toBe('2024-07-01');
    expect(await store.listTransactions('a')).toHaveLength(143);
  });

  it('leave a paused rule where it is', async () => {
    const store = await withAccount();
    await store.upsertRecurringRule({ ...rent, active: false });
    expect(await store.postDueRecurring('2024-12-31')).toBe(0);
    expect((await store.listRecurringRules('a'))[0]).toMatchObject({ nextDate: '2024-01-31', active: false });
  });

  it('keep their account when replaced, and list by next date', async () => {
    const store = await withAccount();
    await store.createBankAccount({ id: 'b', type: 'Savings', name: 'B' });
    const id = await store.upsertRecurringRule({ ...rent, nextDate: '2024-03-31' });
    await store.upsertRecurringRule({ ...rent, descr: 'Gym', nextDate: '2024-02-01', anchorDay: 1 });
    await store.upsertRecurringRule({ ...rent, id, accountId: 'b', amountCents: 5, nextDate: '2024-03-31' });
    const rules = await store.listRecurringRules('a');
    expect(rules.map((r) => [r.descr, r.amountCents])).toEqual([
      ['Gym', 120_000],
      ['Rent', 5],
    ]);
    expect(await store.listRecurringRules('b')).toEqual([]);
  });

  it('post nothing and move no date when one entry is refused', async () => {
    const db = openNodeSqlite();
    const store = await openStore(db);
    await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A' });
    await store.upsertRecurringRule(rent);
    await db.execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON bank_transaction WHEN NEW.date = '2024-03-31' BEGIN SELECT RAISE(ABORT, 'refused'); END",
    );
    await expect(store.postDueRecurring('2024-04-30')).rejects.toThrow('refused');
    expect(await store.listTransactions('a')).toEqual([]);
    expect((await store.listRecurringRules('a'))[0].nextDate).toBe('2024-01-31');
  });
});
