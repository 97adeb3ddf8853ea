// The register's spending estimate, worked out only when what it reads changes. Over a long
// register the transfer matching is the slowest figure on the page, and every keystroke in the
// spending fields replaces the snapshot object, so the estimate is keyed on the registers, the
// accounts and the rates they are converted with, not on the snapshot as a whole.
import { useMemo } from 'preact/hooks';
import { rateFor } from '../../engine/currency';
import { convertRegisters } from '../../engine/net-worth';
import { spendingFromRegister, type SpendingEstimate } from '../../engine/spending';
import type { PlanSnapshot } from '../../model/plan-document';

/** The rate each bank account is converted with, as one comparable text. */
export function registerRatesKey(snapshot: PlanSnapshot): string {
  return snapshot.bankAccounts.map((account) => `${account.id}=${rateFor(snapshot.doc, account.currency)}`).join('\n');
}

/** The estimate of the converted registers; undefined while they are too short or too thin. */
export function estimateSpending(snapshot: PlanSnapshot): SpendingEstimate | undefined {
  return spendingFromRegister(convertRegisters(snapshot));
}

/** `estimateSpending`, recomputed only when the registers, the accounts or their rates change. */
export function useSpendingEstimate(snapshot: PlanSnapshot): SpendingEstimate | undefined {
  const rates = registerRatesKey(snapshot);
  // The snapshot is read only through the three keys; a snapshot differing elsewhere gives the same estimate.
  return useMemo(() => estimateSpending(snapshot), [snapshot.txns, snapshot.bankAccounts, rates]);
}
