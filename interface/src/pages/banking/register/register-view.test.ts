import { describe, expect, it } from 'vitest';
import { COMMA_DECIMAL, DOT_DECIMAL } from '../../../engine/amount-text';
import type { BankTransaction } from '../../../model/records';
import { registerPageOf } from '../../../engine/register-rows';
import { carriesBalances } from '../../../model/register-query';
import { ALL_ENTRIES, viewQuery, type RegisterView } from './register-view';

const entry = (id: string, date: string, descr: string, cents: number, more: Partial<BankTransaction> = {}): BankTransaction => ({
  id,
  accountId: 'a',
  date,
  descr,
  memo: '',
  type: cents < 0 ? 'debit' : 'credit',
  amountCents: Math.abs(cents),
  cleared: true,
  importId: null,
  ...more,
});

const ENTRIES = [
  entry('rent', '2026-01-01', 'Rent', -185000),
  entry('coffee', '2026-01-05', 'Corner Coffee', -5420, { memo: 'oat latte' }),
  entry('pay', '2026-01-15', 'Payroll', 250000, { cleared: false }),
  entry('book', '2026-02-02', 'bookshop', -2399, { memo: 'check #1042' }),
  entry('refund', '2026-02-10', 'Coffee refund', 5420, { cleared: false }),
];
// The view as asked of a register of these entries, opened at 100.00; the preview answers it as the Store does.
const shown = (view: Partial<RegisterView>, style = DOT_DECIMAL, entries = ENTRIES) => {
  const query = viewQuery({ ...ALL_ENTRIES, ...view }, style, 100);
  return { query, page: registerPageOf(10000, entries, query) };
};
const ids = (view: Partial<RegisterView>, style = DOT_DECIMAL) => shown(view, style).page.rows.map((row) => row.entry.id);

describe('the register view', () => {
  it.each([
    ['everything, newest first', {}, ['refund', 'book', 'pay', 'coffee', 'rent']],
    ['oldest first', { order: 'oldest' }, ['rent', 'coffee', 'pay', 'book', 'refund']],
    ['by description, case aside', { order: 'description' }, ['book', 'refund', 'coffee', 'pay', 'rent']],
    ['largest amount first', { order: 'largest' }, ['pay', 'rent', 'refund', 'coffee', 'book']],
    ['smallest amount first', { order: 'smallest' }, ['book', 'refund', 'coffee', 'rent', 'pay']],
    ['a word of the description', { search: 'coffee' }, ['refund', 'coffee']],
    ['a word of the memo, any case', { search: 'LATTE' }, ['coffee']],
    ['a check number in the memo', { search: '1042' }, ['book']],
    ['an amount as typed', { search: '54.20' }, ['refund', 'coffee']],
    ['a grouped amount', { search: '1,850' }, ['rent']],
    ['a search that finds nothing', { search: 'zzz' }, []],
    ['uncleared only', { cleared: 'uncleared' }, ['refund', 'pay']],
    ['cleared only', { cleared: 'cleared' }, ['book', 'coffee', 'rent']],
    ['a date range, both ends included', { from: '2026-01-05', to: '2026-02-02' }, ['book', 'pay', 'coffee']],
    ['from a date on', { from: '2026-02-01' }, ['refund', 'book']],
    ['up to a date', { to: '2026-01-01' }, ['rent']],
    ['search, state and order together', { search: 'coffee', cleared: 'cleared', order: 'oldest' }, ['coffee']],
  ] as const)('%s', (_, view, expected) => {
    expect(ids(view as Partial<RegisterView>)).toEqual(expected);
  });

  it('reads a typed amount in the home style', () => {
    expect(ids({ search: '54,20' }, COMMA_DECIMAL)).toEqual(['refund', 'coffee']);
    expect(ids({ search: '1.850' }, COMMA_DECIMAL)).toEqual(['rent']);
  });

  it.each([
    ['everything by date', {}, true, 5, -185000 - 5420 + 250000 - 2399 + 5420],
    ['oldest first', { order: 'oldest' }, true, 5, 62601],
    ['by amount', { order: 'largest' }, false, 5, 62601],
    ['a search', { search: 'coffee' }, false, 2, 0],
    ['uncleared only', { cleared: 'uncleared' }, false, 2, 255420],
  ] as const)('%s: balances %s, %i shown summing %i cents', (_, view, balances, count, sumCents) => {
    const { query, page } = shown(view as Partial<RegisterView>);
    expect({ balances: carriesBalances(query), count: page.count, sumCents: page.sumCents }).toEqual({ balances, count, sumCents });
  });

  it('finds an entry by its new description once edited', () => {
    const edited = [{ ...ENTRIES[1]!, descr: 'Espresso bar' }, ...ENTRIES.slice(2)];
    expect(shown({ search: 'espresso' }, DOT_DECIMAL, edited).page.count).toBe(1);
    expect(ids({ search: 'espresso' })).toEqual([]);
  });
});
