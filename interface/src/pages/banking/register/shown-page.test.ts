import { describe, expect, it } from 'vitest';
import type { RegisterPage } from '../../../model/register-query';
import { bankEntry } from '../bank-entry.fixture';
import { withoutRow, withRowPatched } from './shown-page';

const rent = bankEntry('2026-03-01', 'debit', 185_000, true, 'rent');
const pay = bankEntry('2026-03-02', 'credit', 315_000, false, 'pay');
const PAGE: RegisterPage = { rows: [{ entry: pay, balanceCents: 130_000 }, { entry: rent, balanceCents: -185_000 }], count: 40, sumCents: 9_000 };

describe('the page on screen ahead of the Store', () => {
  it('changes one entry and keeps the rest as they were', () => {
    const page = withRowPatched(PAGE, 'pay', { cleared: true, descr: undefined });
    expect(page.rows.map((row) => [row.entry.id, row.entry.cleared, row.entry.descr])).toEqual([['pay', true, pay.descr], ['rent', true, rent.descr]]);
    expect(page.rows[1]).toBe(PAGE.rows[1]);
  });

  it.each([
    ['a debit', 'rent', 39, 9_000 + 185_000],
    ['a credit', 'pay', 39, 9_000 - 315_000],
    ['an entry not on the page', 'other', 40, 9_000],
  ])('leaves out %s, counted and summed without it', (_, id, count, sumCents) => {
    const page = withoutRow(PAGE, id);
    expect({ ids: page.rows.map((row) => row.entry.id), count: page.count, sumCents: page.sumCents }).toEqual({
      ids: ['pay', 'rent'].filter((shown) => shown !== id),
      count,
      sumCents,
    });
  });
});
