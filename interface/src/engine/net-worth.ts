// Balances of the bank register and net worth. The register keeps integer cents in each
// account's own currency; net worth is decimal home-currency units.
import type { PlanSnapshot } from '../model/plan-document';
import type { BankAccount, BankTransaction } from '../model/records';
import { signedAmount } from '../model/signed-amount';
import { amountOrZero } from './amount';
import { rateFor, toHome } from './currency';

/** Signed cents of one entry; a missing amount counts nothing. */
function signedCents(entry: BankTransaction): number {
  return signedAmount({ type: entry.type, amountCents: amountOrZero(entry.amountCents) });
}

/**
 * An account's balance in its own currency, in decimal units, optionally over cleared entries
 * only: from its entries once its register is read, from the database's totals before.
 */
export function registerBalance(snapshot: PlanSnapshot, account: BankAccount, clearedOnly = false): number {
  let cents = amountOrZero(account.openingBalanceCents);
  const entries = snapshot.txns[account.id];
  if (entries === undefined) {
    const totals = snapshot.registerTotals?.[account.id];
    return (cents + amountOrZero(clearedOnly ? totals?.clearedSumCents : totals?.sumCents)) / 100;
  }
  for (const entry of entries) {
    if (clearedOnly && !entry.cleared) continue;
    cents += signedCents(entry);
  }
  return cents / 100;
}

/** How many entries an account's register holds, read or not. */
export function registerSize(snapshot: PlanSnapshot, accountId: string): number {
  return snapshot.txns[accountId]?.length ?? snapshot.registerTotals?.[accountId]?.count ?? 0;
}

/** Retirement balances, register balances and lot values, each converted into home units. */
export function netWorth(snapshot: PlanSnapshot): number {
  const { doc } = snapshot;
  let total = 0;
  for (const account of snapshot.customs) total += toHome(doc, account.balance, account.currency);
  for (const account of snapshot.bankAccounts) {
    total += toHome(doc, registerBalance(snapshot, account), account.currency);
  }
  for (const lot of snapshot.stocks) {
    total += toHome(doc, amountOrZero(lot.shares) * amountOrZero(lot.currentPrice), lot.currency);
  }
  return total;
}

/** Every account's register in home-currency cents; accounts counting 1:1 keep their entries. */
export function convertRegisters(snapshot: PlanSnapshot): Record<string, BankTransaction[]> {
  const converted: Record<string, BankTransaction[]> = {};
  const rateById = new Map(snapshot.bankAccounts.map((a) => [a.id, rateFor(snapshot.doc, a.currency)]));
  for (const [accountId, entries] of Object.entries(snapshot.txns)) {
    const rate = rateById.get(accountId) ?? 1;
    converted[accountId] =
      rate === 1 ? entries : entries.map((e) => ({ ...e, amountCents: Math.round(amountOrZero(e.amountCents) * rate) }));
  }
  return converted;
}
