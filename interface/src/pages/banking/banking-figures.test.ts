import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../../db/node-sqlite';
import { openStore } from '../../store/store';
import { bankEntry } from './bank-entry.fixture';
import { registerRows } from '../../engine/register-rows';
import { NO_ENTRIES_TOTALS, withEntryCounted } from '../../model/register-totals';
import { accountFigures, totalledFigures } from './banking-figures';

const entry = bankEntry;

const none = { count: 0, cents: 0 };

describe('account figures', () => {
  it.each([
    ['no entries', 10_000, [], { balanceCents: 10_000, clearedCents: 10_000, unclearedCount: 0, outstandingDebits: none, outstandingCredits: none }],
    [
      'an uncleared debit',
      10_000,
      [entry('2026-01-02', 'debit', 500)],
      { balanceCents: 9_500, clearedCents: 10_000, unclearedCount: 1, outstandingDebits: { count: 1, cents: 500 }, outstandingCredits: none },
    ],
    [
      'outstanding keeps debits and credits apart',
      0,
      [entry('2026-01-02', 'debit', 300), entry('2026-01-03', 'credit', 200), entry('2026-01-04', 'credit', 1, true)],
      { balanceCents: -99, clearedCents: 1, unclearedCount: 2, outstandingDebits: { count: 1, cents: 300 }, outstandingCredits: { count: 1, cents: 200 } },
    ],
    [
      'a negative opening balance (a credit card)',
      -125_050,
      [entry('2026-02-01', 'credit', 25_050, true)],
      { balanceCents: -100_000, clearedCents: -100_000, unclearedCount: 0, outstandingDebits: none, outstandingCredits: none },
    ],
  ])('%s, from the entries and from their totals', (_name, opening, entries, figures) => {
    expect(accountFigures(opening, entries)).toEqual(figures);
    expect(totalledFigures(opening, entries.reduce(withEntryCounted, NO_ENTRIES_TOTALS))).toEqual(figures);
  });

  it('match the balances and totals the Store reads from the database', async () => {
    const store = await openStore(openNodeSqlite());
    await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A', openingBalanceCents: 4_321 });
    const entries = [
      entry('2026-03-01', 'credit', 315_000, true),
      entry('2026-03-01', 'debit', 185_000),
      entry('2026-02-27', 'debit', 12_345, true),
      entry('2026-03-09', 'debit', 7),
      entry('2026-03-10', 'credit', 2_500),
    ];
    for (const e of entries) await store.addTransaction(e);
    const [stored] = await store.accountBalances();
    const figures = accountFigures(4_321, await store.listTransactions('a'));
    expect({ balanceCents: figures.balanceCents, clearedBalanceCents: figures.clearedCents }).toEqual({
      balanceCents: stored.balanceCents,
      clearedBalanceCents: stored.clearedBalanceCents,
    });
    const [{ accountId: _, ...totals }] = await store.registerTotals();
    expect(totalledFigures(4_321, totals)).toEqual(figures);
  });
});

describe('register rows', () => {
  it('run the balance by date, keep same-date entries in the order added, and show the newest first', () => {
    const paycheck = entry('2026-05-12', 'credit', 315_000, false, 'paycheck');
    const rent = entry('2026-05-12', 'debit', 185_000, false, 'rent');
    const older = entry('2026-05-01', 'debit', 10_000, true, 'older');
    // Appended later with an earlier date: it sorts into place, not at the top.
    const late = entry('2026-04-30', 'credit', 1, false, 'late');
    const rows = registerRows(50_000, [older, paycheck, rent, late]);
    expect(rows.map((r) => [r.entry.id, r.balanceCents])).toEqual([
      ['rent', 170_001],
      ['paycheck', 355_001],
      ['older', 40_001],
      ['late', 50_001],
    ]);
    expect(rows[0].balanceCents).toBe(accountFigures(50_000, [older, paycheck, rent, late]).balanceCents);
  });

  it('of an empty register are none', () => {
    expect(registerRows(100, [])).toEqual([]);
  });
});
