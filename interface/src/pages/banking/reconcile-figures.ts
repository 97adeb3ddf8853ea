// Figures of a reconciliation against the register as it stands now: whether the cleared
// entries up to the last statement still add up to the balance it recorded, and which entries
// the reconcile list shows while the user ticks them off.
import { amountOrZero } from '../../engine/amount';
import type { BankTransaction, Reconciliation } from '../../model/records';
import { signedAmount } from '../../model/signed-amount';

/** The opening balance plus the cleared entries dated on or before `date`. */
export function clearedThroughCents(openingBalanceCents: number, entries: readonly BankTransaction[], date: string): number {
  let cents = amountOrZero(openingBalanceCents);
  for (const entry of entries) if (entry.cleared && entry.date <= date) cents += signedAmount(entry);
  return cents;
}

/**
 * True when the cleared entries through the last statement date no longer add up to the
 * balance reconciled then: an entry on or before it was uncleared, deleted, edited or added
 * cleared since. A statement's balance covers only entries up to its date, so later entries
 * never count here.
 */
export function reconciliationDrifted(
  latest: Reconciliation | null | undefined,
  openingBalanceCents: number,
  entries: readonly BankTransaction[],
): boolean {
  if (!latest) return false;
  return clearedThroughCents(openingBalanceCents, entries, latest.statementDate) !== latest.statementBalanceCents;
}

/**
 * The reconcile list: every entry still uncleared, and the ones ticked off since the card was
 * opened (so a wrong tick can be taken back), in snapshot order.
 */
export function reconcileListEntries(entries: readonly BankTransaction[], tickedIds: ReadonlySet<string>): BankTransaction[] {
  return entries.filter((entry) => !entry.cleared || tickedIds.has(entry.id));
}
