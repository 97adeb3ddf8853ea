// Changes of one account's register list in the snapshot, each giving a new list.
import type { BankTransaction } from '../../model/records';
import { NO_ENTRIES_TOTALS, withEntryCounted, type RegisterTotals } from '../../model/register-totals';
import type { AppData } from '../app-data';

/** The snapshot with one account's list replaced. */
export function withEntries(data: AppData, accountId: string, list: BankTransaction[]): AppData {
  return { ...data, txns: { ...data.txns, [accountId]: list } };
}

/** The snapshot with one account's totals changed, for a register that is not read. */
export function withTotalsChanged(data: AppData, accountId: string, change: (totals: RegisterTotals) => RegisterTotals): AppData {
  const totals = data.registerTotals?.[accountId] ?? NO_ENTRIES_TOTALS;
  return { ...data, registerTotals: { ...data.registerTotals, [accountId]: change(totals) } };
}

/** The snapshot with one more entry counted in the totals of an account whose register is not read. */
export function withEntryTotalled(data: AppData, entry: BankTransaction): AppData {
  return withTotalsChanged(data, entry.accountId, (totals) => withEntryCounted(totals, entry));
}

/** The snapshot noting that an account's stored register changed, so a page showing it asks again. */
export function withRegisterWritten(data: AppData, accountId: string): AppData {
  const revisions = data.registerRevisions ?? {};
  return { ...data, registerRevisions: { ...revisions, [accountId]: (revisions[accountId] ?? 0) + 1 } };
}

/** The entry put back at its former place, or replacing the entry with its id where that stands. */
export function withEntryAt(list: readonly BankTransaction[], entry: BankTransaction, at: number): BankTransaction[] {
  const present = list.findIndex((t) => t.id === entry.id);
  if (present >= 0) return list.map((t, i) => (i === present ? entry : t));
  const next = [...list];
  next.splice(Math.min(at, next.length), 0, entry);
  return next;
}

/** The quoted description an undo label names an entry or rule by. */
export function quoted(descr: string): string {
  return `"${descr.trim() || 'entry without a description'}"`;
}
