// What a page needs of a register without reading its rows: how many entries it holds and their
// signed sums, over every entry and over the cleared ones, and the uncleared debits and credits.
import type { BankTransaction } from './records';
import { signedAmount } from './signed-amount';

/** One account's register summed; the opening balance is not included. */
export interface RegisterTotals {
  count: number;
  /** Credits less debits, in the account's cents. */
  sumCents: number;
  /** The same over the cleared entries only. */
  clearedSumCents: number;
  /** The uncleared debits: how many, and their amounts added up (positive). */
  unclearedDebitCount: number;
  unclearedDebitCents: number;
  /** The uncleared credits: how many, and their amounts added up. */
  unclearedCreditCount: number;
  unclearedCreditCents: number;
}

export const NO_ENTRIES_TOTALS: RegisterTotals = {
  count: 0,
  sumCents: 0,
  clearedSumCents: 0,
  unclearedDebitCount: 0,
  unclearedDebitCents: 0,
  unclearedCreditCount: 0,
  unclearedCreditCents: 0,
};

type Counted = Pick<BankTransaction, 'type' | 'amountCents' | 'cleared'>;

/** `totals` with one entry added (`times` 1) or taken out (`times` -1). */
function withEntry(totals: RegisterTotals, entry: Counted, times: 1 | -1): RegisterTotals {
  const cents = signedAmount(entry);
  const next = { ...totals, count: totals.count + times, sumCents: totals.sumCents + times * cents };
  if (entry.cleared) next.clearedSumCents += times * cents;
  else if (entry.type === 'credit') {
    next.unclearedCreditCount += times;
    next.unclearedCreditCents += times * Math.abs(cents);
  } else {
    next.unclearedDebitCount += times;
    next.unclearedDebitCents += times * Math.abs(cents);
  }
  return next;
}

/** `totals` with one more entry counted. */
export function withEntryCounted(totals: RegisterTotals, entry: Counted): RegisterTotals {
  return withEntry(totals, entry, 1);
}

/** `totals` with an entry they count taken out. */
export function withEntryUncounted(totals: RegisterTotals, entry: Counted): RegisterTotals {
  return withEntry(totals, entry, -1);
}
