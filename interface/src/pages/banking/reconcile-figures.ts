// Figures of a reconciliation against the register as it stands now: whether the cleared
// entries up to the last statement still add up to the balance it recorded (their sum is asked
// of the Store, so the register need not be read), and which entries the reconcile list shows
// while the user ticks them off.
import type { RegisterQuery } from '../../model/register-query';
import type { BankTransaction, Reconciliation } from '../../model/records';

/** The query whose sum is the cleared entries dated on or before `date`; it asks for no rows. */
export function clearedThroughQuery(date: string): RegisterQuery {
  return { words: '', amountCents: null, from: '', to: date, cleared: 'cleared', order: 'oldest', offset: 0, limit: 0 };
}

/**
 * True when the cleared balance through the last statement date (the opening balance plus the
 * sum `clearedThroughQuery` finds; null until known) no longer equals the balance reconciled
 * then: an entry on or before it was uncleared, deleted, edited or added cleared since. A
 * statement's balance covers only entries up to its date, so later entries never count here.
 */
export function reconciliationDrifted(latest: Reconciliation | null | undefined, clearedThroughCents: number | null): boolean {
  if (!latest || clearedThroughCents === null) return false;
  return clearedThroughCents !== latest.statementBalanceCents;
}

/**
 * The reconcile list: every entry still uncleared, and the ones ticked off since the card was
 * opened (so a wrong tick can be taken back), in snapshot order.
 */
export function reconcileListEntries(entries: readonly BankTransaction[], tickedIds: ReadonlySet<string>): BankTransaction[] {
  return entries.filter((entry) => !entry.cleared || tickedIds.has(entry.id));
}
