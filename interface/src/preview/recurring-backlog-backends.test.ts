// The due entries a launch's cap left behind, counted and posted at once, by both backends.
import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import type { RecurringRule } from '../model/records';
import { MockClient } from './mock-client';
import type { DataClient } from '../store/data-client';
import { openStore } from '../store/store';

const BACKENDS: [name: string, open: () => Promise<DataClient>][] = [
  ['the Store over SQLite', () => openStore(openNodeSqlite())],
  ['the preview store', async () => new MockClient()],
];

const weekly: Omit<RecurringRule, 'id'> = {
  accountId: 'a',
  descr: 'Allowance',
  memo: '',
  type: 'debit',
  amountCents: 500,
  frequency: 'weekly',
  anchorDay: 0,
  nextDate: '1900-01-01',
  active: true,
};

// 1900-01-01 to 2026-12-14, weekly: 6,625 occurrences (counted apart with Python's date arithmetic).
const TODAY = '2026-12-14';
const SINCE_1900 = 6_625;

async function withRules(open: () => Promise<DataClient>) {
  const client = await open();
  await client.createBankAccount({ id: 'a', type: 'Checking', name: 'A' });
  await client.createBankAccount({ id: 'b', type: 'Checking', name: 'B' });
  const before = (await client.listTransactions('a')).length;
  await client.upsertRecurringRule(weekly);
  await client.upsertRecurringRule({ ...weekly, descr: 'Paused', active: false });
  await client.upsertRecurringRule({ ...weekly, accountId: 'b', descr: 'Other account', nextDate: '2026-01-05' });
  return { client, before };
}

describe.each(BACKENDS)('the recurring backlog in %s', (_, open) => {
  it('is what the launch cap leaves, and posts in full once, for the account asked about', async () => {
    const { client, before } = await withRules(open);
    expect(await client.countRecurringBacklog('a', TODAY)).toBe(SINCE_1900);
    expect(await client.postDueRecurring(TODAY)).toBe(120 + 50);
    expect(await client.countRecurringBacklog('a', TODAY)).toBe(SINCE_1900 - 120);
    expect(await client.countRecurringBacklog('b', TODAY)).toBe(0);

    const progress: [number, number][] = [];
    const posting = await client.postRecurringBacklog('a', TODAY, (posted, due) => progress.push([posted, due]));
    expect(posting.posted).toBe(SINCE_1900 - 120);
    expect(progress.at(-1)).toEqual([SINCE_1900 - 120, SINCE_1900 - 120]);
    expect(progress.every(([posted], i) => i === 0 || posted > progress[i - 1]![0])).toBe(true);
    expect(await client.countRecurringBacklog('a', TODAY)).toBe(0);
    expect((await client.postRecurringBacklog('a', TODAY)).posted).toBe(0);
    const entries = (await client.listTransactions('a')).slice(before);
    expect(entries).toHaveLength(SINCE_1900);
    expect(new Set(entries.map((e) => e.id)).size).toBe(SINCE_1900);
    expect([entries[0]!.date, entries[120]!.date, entries.at(-1)!.date]).toEqual(['1900-01-01', '1902-04-21', '2026-12-14']);
    expect(entries.at(-1)).toMatchObject({ descr: 'Allowance', memo: '', type: 'debit', amountCents: 500, cleared: false, importId: null });
    const rules = await client.listRecurringRules('a');
    expect(rules.map((r) => [r.descr, r.nextDate])).toEqual([
      ['Paused', '1900-01-01'],
      ['Allowance', '2026-12-21'],
    ]);
  });

  it('is taken back exactly: the entries it posted go, entries added since stay, and the rule is due again', async () => {
    const { client } = await withRules(open);
    await client.postDueRecurring(TODAY);
    const entriesBefore = await client.listTransactions('a');
    const rulesBefore = await client.listRecurringRules('a');
    const posting = await client.postRecurringBacklog('a', TODAY);
    expect(posting.entryIds).toHaveLength(SINCE_1900 - 120);
    const typed = { id: 'typed', accountId: 'a', date: '1950-06-01', descr: 'Allowance', memo: '', type: 'debit' as const, amountCents: 500, cleared: false };
    await client.addTransaction(typed);

    await client.undoRecurringBacklog(posting);
    const byId = (a: { id: string }, b: { id: string }) => a.id.localeCompare(b.id);
    expect((await client.listTransactions('a')).sort(byId)).toEqual([...entriesBefore, { ...typed, importId: null }].sort(byId));
    expect(await client.listRecurringRules('a')).toEqual(rulesBefore);
    expect(await client.countRecurringBacklog('a', TODAY)).toBe(SINCE_1900 - 120);
    expect(await client.listTransactions('b')).toHaveLength(50);
  });
});
