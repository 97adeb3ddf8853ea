// Figures of one account computed from the loaded register: its balances and what is still
// uncleared (each entry's running balance is in `engine/register-rows.ts`). They equal what the
// Store's `accountBalances` reads from the database, without a round trip.
import { amountOrZero } from '../../engine/amount';
import type { BankTransaction } from '../../model/records';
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
