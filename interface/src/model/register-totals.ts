// What the first screen needs of a register without reading its rows: how many entries it holds
// and their signed sums, over every entry and over the cleared ones.
import type { BankTransaction } from './records';
import { signedAmount } from './signed-amount';

/** One account's register summed; the opening balance is not included. */
export interface RegisterTotals {
  count: number;
  /** Credits less debits, in the account's cents. */
  sumCents: number;
  /** The same over the cleared entries only. */
  clearedSumCents: number;
}

export const NO_ENTRIES_TOTALS: RegisterTotals = { count: 0, sumCents: 0, clearedSumCents: 0 };

/** `totals` with one more entry counted. */
export function withEntryCounted(totals: RegisterTotals, entry: Pick<BankTransaction, 'type' | 'amountCents' | 'cleared'>): RegisterTotals {
  const cents = signedAmount(entry);
  return {
    count: totals.count + 1,
    sumCents: totals.sumCents + cents,
    clearedSumCents: totals.clearedSumCents + (entry.cleared ? cents : 0),
  };
}
