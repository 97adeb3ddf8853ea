// The register as both backends read it without handing over its rows whole: the totals the
// launch sums, and a page at a time found, filtered and ordered. One table, run against the Store
// over SQLite and the preview store, each checked against the register read whole.
//
// Deliberate differences, tested on neither side: the database lower-cases only A to Z for a
// search and orders descriptions without regard to case but letter by letter ("Shop 10" before
// "Shop 9"), where the preview follows the language's rules.
import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { sampleData } from '../model/sample-data';
import type { RegisterQuery } from '../model/register-query';
import type { BankTransaction } from '../model/records';
import { signedAmount } from '../model/signed-amount';
import type { DataClient } from '../store/data-client';
import { openStore } from '../store/store';
import { MockClient } from './mock-client';

const BACKENDS: [name: string, open: () => Promise<DataClient>][] = [
  [
    'the Store over SQLite',
    async () => {
      const store = await openStore(openNodeSqlite(':memory:', { bridgeValues: true }));
      await store.importPrototype(sampleData());
      return store;
    },
  ],
  ['the preview store', async () => new MockClient()],
];

const ALL: RegisterQuery = { words: '', amountCents: null, from: '', to: '', cleared: 'all', order: 'newest', offset: 0, limit: 1000 };

/** The account's entries newest first with their running balances, worked out from the register read whole. */
async function wholeRegister(client: DataClient, accountId: string) {
  const opening = (await client.listBankAccounts()).find((a) => a.id === accountId)!.openingBalanceCents;
  let balance = opening;
  const rows = (await client.listTransactions(accountId)).map((entry) => ({ entry, balanceCents: (balance += signedAmount(entry)) }));
  return rows.reverse();
}

/** Every page of the query, `size` rows at a time, joined. */
async function pagedThrough(client: DataClient, query: Partial<RegisterQuery>, size: number) {
  const rows = [];
  for (let offset = 0; ; offset += size) {
    const page = await client.registerPage('chk1', { ...ALL, ...query, offset, limit: size });
    rows.push(...page.rows);
    if (page.rows.length < size) return rows;
  }
}

const ids = (rows: readonly { entry: BankTransaction }[]) => rows.map((row) => row.entry.id);

describe.each(BACKENDS)('the register without its rows whole, in %s', (_, open) => {
  it('sums every account as the register read whole does', async () => {
    const client = await open();
    // The household has uncleared debits only; one credit is left uncleared as well.
    const credit = (await client.listTransactions('chk1')).find((e) => e.type === 'credit')!;
    await client.updateTransaction(credit.id, { cleared: false });
    const totals = Object.fromEntries((await client.registerTotals()).map(({ accountId, ...sums }) => [accountId, sums]));
    for (const account of await client.listBankAccounts()) {
      const entries = await client.listTransactions(account.id);
      const sum = (list: BankTransaction[]) => list.reduce((cents, entry) => cents + signedAmount(entry), 0);
      const uncleared = (type: string) => entries.filter((e) => !e.cleared && e.type === type);
      const amounts = (list: BankTransaction[]) => list.reduce((cents, entry) => cents + entry.amountCents, 0);
      expect(totals[account.id]).toEqual({
        count: entries.length,
        sumCents: sum(entries),
        clearedSumCents: sum(entries.filter((e) => e.cleared)),
        unclearedDebitCount: uncleared('debit').length,
        unclearedDebitCents: amounts(uncleared('debit')),
        unclearedCreditCount: uncleared('credit').length,
        unclearedCreditCents: amounts(uncleared('credit')),
      });
    }
    expect(await client.listUnusualEntries()).toEqual([]);
  });

  it('pages the whole register by date with running balances that carry across page boundaries', async () => {
    const client = await open();
    const whole = await wholeRegister(client, 'chk1');
    expect(await pagedThrough(client, {}, 4)).toEqual(whole);
    expect(await pagedThrough(client, { order: 'oldest' }, 5)).toEqual([...whole].reverse());
  });

  // [what is asked, the query, the test an entry of the register read whole must pass]
  const FILTERS: [string, Partial<RegisterQuery>, (entry: BankTransaction) => boolean][] = [
    ['words in any case', { words: 'grocery' }, (e) => `${e.descr}\n${e.memo}`.toLowerCase().includes('grocery')],
    ['an amount', { words: '212.60', amountCents: 21260 }, (e) => e.amountCents === 21260],
    ['words in a memo', { words: 'check #120' }, (e) => e.memo.startsWith('check #120')],
    ['a date range', { from: '2026-07-05', to: '2026-07-20' }, (e) => e.date >= '2026-07-05' && e.date <= '2026-07-20'],
    ['the uncleared entries', { cleared: 'uncleared' }, (e) => !e.cleared],
    ['the cleared entries of a month', { cleared: 'cleared', from: '2026-06-01', to: '2026-06-30' }, (e) => e.cleared && e.date.startsWith('2026-06')],
  ];
  it.each(FILTERS)('finds %s, counting and summing all it finds beyond the page, without balances', async (_, query, passes) => {
    const client = await open();
    const expected = (await wholeRegister(client, 'chk1')).filter((row) => passes(row.entry));
    expect(expected.length).toBeGreaterThan(0);
    const page = await client.registerPage('chk1', { ...ALL, ...query, limit: 2 });
    // Running balances belong to the whole register in date order, so a found page carries none.
    expect(page.rows).toEqual(expected.slice(0, 2).map(({ entry }) => ({ entry, balanceCents: null })));
    expect(page.count).toBe(expected.length);
    expect(page.sumCents).toBe(expected.reduce((cents, row) => cents + signedAmount(row.entry), 0));
  });

  it.each([
    ['largest', (a: BankTransaction, b: BankTransaction) => b.amountCents - a.amountCents],
    ['smallest', (a: BankTransaction, b: BankTransaction) => a.amountCents - b.amountCents],
  ] as const)('orders by the %s amount, ties newest first', async (order, compare) => {
    const client = await open();
    const whole = await wholeRegister(client, 'chk1');
    // The sort is stable, so entries of one amount keep the newest-first order of the whole register.
    const expected = [...whole].sort((a, b) => compare(a.entry, b.entry));
    expect(ids(await pagedThrough(client, { order }, 6))).toEqual(ids(expected));
  });

  it('orders by description without regard to case, and reads an edit back in place', async () => {
    const client = await open();
    const shown = await pagedThrough(client, { order: 'description' }, 7);
    const names = shown.map((row) => row.entry.descr.toLowerCase());
    expect(names).toEqual([...names].sort());
    const [top] = (await client.registerPage('chk1', { ...ALL, limit: 1 })).rows;
    const oldest = (await client.registerPage('chk1', { ...ALL, order: 'oldest', limit: 1 })).rows[0]!;
    await client.updateTransaction(oldest.entry.id, { amountCents: oldest.entry.amountCents + 100, descr: 'aardvark' });
    const after = await client.registerPage('chk1', { ...ALL, limit: 1 });
    // One more dollar on the oldest entry moves every balance after it by a dollar, whichever side it is on.
    expect(after.rows[0]!.balanceCents! - top!.balanceCents!).toBe(oldest.entry.type === 'credit' ? 100 : -100);
    expect((await client.registerPage('chk1', { ...ALL, order: 'description', limit: 1 })).rows[0]!.entry.descr).toBe('aardvark');
  });
});
