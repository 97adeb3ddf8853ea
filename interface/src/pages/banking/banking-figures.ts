// Figures of one account: its balances and what is still uncleared, from its register where it
// is read, else from the totals the database summed (each entry's running balance is in
// `engine/register-rows.ts`). They equal what the Store's `accountBalances` reads from the
// database, without a round trip.
import type { AppData } from '../../app/app-data';
import { amountOrZero } from '../../engine/amount';
import type { BankAccount, BankTransaction } from '../../model/records';
import { NO_ENTRIES_TOTALS, type RegisterTotals } from '../../model/register-totals';
import { signedAmount } from '../../model/signed-amount';

export interface AccountFigures {
  /** Opening balance plus every entry. */
  balanceCents: number;
  /** Opening balance plus the cleared entries only. */
  clearedCents: number;
  unclearedCount: number;
  /** The uncleared debits: how many, and their amounts added up (positive). */
  outstandingDebits: Outstanding;
  /** The uncleared credits: how many, and their amounts added up. */
  outstandingCredits: Outstanding;
}

/** Uncleared entries of one type: how many, and their amounts added up. */
export interface Outstanding {
  count: number;
  cents: number;
}

/** Balances and the uncleared summary of one account, in one pass over its entries. */
export function accountFigures(openingBalanceCents: number, entries: readonly BankTransaction[]): AccountFigures {
  const opening = amountOrZero(openingBalanceCents);
  let balanceCents = opening;
  let clearedCents = opening;
  const outstandingDebits = { count: 0, cents: 0 };
  const outstandingCredits = { count: 0, cents: 0 };
  for (const entry of entries) {
    const cents = signedAmount(entry);
    balanceCents += cents;
    if (entry.cleared) {
      clearedCents += cents;
    } else {
      const side = entry.type === 'credit' ? outstandingCredits : outstandingDebits;
      side.count++;
      side.cents += Math.abs(cents);
    }
  }
  const unclearedCount = outstandingDebits.count + outstandingCredits.count;
  return { balanceCents, clearedCents, unclearedCount, outstandingDebits, outstandingCredits };
}

/** The same figures from the register's totals. */
export function totalledFigures(openingBalanceCents: number, totals: RegisterTotals): AccountFigures {
  const opening = amountOrZero(openingBalanceCents);
  return {
    balanceCents: opening + totals.sumCents,
    clearedCents: opening + totals.clearedSumCents,
    unclearedCount: totals.unclearedDebitCount + totals.unclearedCreditCount,
    outstandingDebits: { count: totals.unclearedDebitCount, cents: totals.unclearedDebitCents },
    outstandingCredits: { count: totals.unclearedCreditCount, cents: totals.unclearedCreditCents },
  };
}

/** An account's figures from its register where the snapshot holds it, else from its totals. */
export function registerFigures(data: Pick<AppData, 'txns' | 'registerTotals'>, account: BankAccount): AccountFigures {
  const entries = data.txns[account.id];
  if (entries !== undefined) return accountFigures(account.openingBalanceCents, entries);
  return totalledFigures(account.openingBalanceCents, data.registerTotals?.[account.id] ?? NO_ENTRIES_TOTALS);
}
