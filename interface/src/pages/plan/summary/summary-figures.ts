// The tables of the printed summary: every holding with its native and home-currency value, and
// the income the plan counts on. Each holding is converted the way net worth converts it, so
// the rows add up to the net worth the total row shows.
import { amountOrZero, toHome } from '../../../engine/currency';
import { formatHomeMoney, formatMoney, formatMoneyExact } from '../../../engine/money-format';
import { registerBalance } from '../../../engine/net-worth';
import type { PlanDocument, PlanSnapshot } from '../../../model/plan-document';

/** One line of the accounts table. */
export interface AccountLine {
  label: string;
  type: string;
  /** The balance in the holding's own currency, formatted. */
  native: string;
  /** The balance in home units, formatted. */
  home: string;
}

/** Retirement accounts, then stock lots, then bank accounts. */
export function accountLines(snapshot: PlanSnapshot): AccountLine[] {
  const { doc } = snapshot;
  const lines: AccountLine[] = [];
  for (const account of snapshot.customs) {
    lines.push({
      label: account.label,
      type: account.kind,
      native: formatMoney(account.currency, account.balance),
      home: formatHomeMoney(toHome(doc, account.balance, account.currency)),
    });
  }
  for (const lot of snapshot.stocks) {
    const value = amountOrZero(lot.shares) * amountOrZero(lot.currentPrice);
    lines.push({
      label: `${lot.ticker} · ${lot.shares} shares`,
      type: 'taxable',
      native: formatMoney(lot.currency, value),
      home: formatHomeMoney(toHome(doc, value, lot.currency)),
    });
  }
  for (const account of snapshot.bankAccounts) {
    const balance = registerBalance(snapshot, account);
    lines.push({
      label: account.name,
      type: account.type.toLowerCase(),
      native: formatMoneyExact(account.currency, balance),
      home: formatHomeMoney(toHome(doc, balance, account.currency)),
    });
  }
  return lines;
}

/** The guaranteed income: caption and amount, Social Security first. */
export function incomeLines(doc: PlanDocument): [caption: string, amount: string][] {
  const { socialSecurity, profile, otherIncome } = doc;
  const pension = doc.accounts.pension;
  const lines: [string, string][] = [
    ['Social Security', `${formatHomeMoney(socialSecurity.estimatedMonthly)}/mo from age ${socialSecurity.claimAge}`],
  ];
  if (profile.partner.enabled) {
    const partner = profile.partner;
    lines.push(['Partner Social Security', `${formatHomeMoney(partner.ssMonthly)}/mo from their age ${partner.ssClaimAge}`]);
  }
  if (pension.monthlyBenefit > 0) {
    const cola = pension.colaPct ? ` (COLA ${pension.colaPct}%/yr)` : ' (no COLA)';
    lines.push([
      `${pension.label || 'Pension'}${cola}`,
      `${formatMoney(pension.currency, pension.monthlyBenefit)}/mo from age ${pension.startAge}`,
    ]);
  }
  if (otherIncome.monthlyAmount > 0) lines.push([otherIncome.label, `${formatHomeMoney(otherIncome.monthlyAmount)}/mo`]);
  return lines;
}
