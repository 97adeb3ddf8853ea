// Entries keep their amount as a magnitude and a type; this is the one rule that gives the
// amount its sign in a balance or a sum.
import type { EntryType } from './records';

/** Credits count positive and debits negative; an entry of any other type counts nothing. */
export function signedAmount(entry: { type: EntryType; amountCents: number }): number {
  return entry.type === 'credit' ? entry.amountCents : entry.type === 'debit' ? -entry.amountCents : 0;
}
