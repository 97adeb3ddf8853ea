// The Retirement page's wording and choices, kept apart from the cards that show them.
import { BENEFITS_AGENCY_SITE } from '../../constants';
import { formatMoney } from '../../engine/money-format';
import { recordCurrency, recordCurrencyOptions } from '../../engine/record-currency';
import type { AccountKind, CustomAccount } from '../../model/records';

/** The tax treatments an account can have, as the drop-down shows them. */
export const ACCOUNT_KIND_CHOICES: readonly (readonly [AccountKind, string])[] = [
  ['traditional', 'Traditional (pre-tax)'],
  ['roth', 'Roth (after-tax)'],
  ['taxable', 'Taxable'],
];

/** A currency drop-down's entries for a record: codes with their names. */
export function currencyChoices(home: string, code: string | undefined): [code: string, text: string][] {
  return recordCurrencyOptions(home, code).map((option) => [option.code, option.label]);
}

/** The remove button's tooltip: "Remove Roth IRA", or "Remove account" for an unnamed one. */
export function removeAccountTitle(label: string): string {
  return `Remove ${label || 'account'}`;
}

/**
 * The question asked before removing an account, in its own currency; null for an account
 * holding exactly nothing, which goes without asking.
 */
export function removeAccountQuestion(account: CustomAccount, home: string): string | null {
  if (account.balance === 0) return null;
  const balance = formatMoney(recordCurrency(account.currency, home), account.balance);
  return `Remove "${account.label}" (${balance}) from the plan?`;
}

/** The other income field's caption: its own label, or "Other income". */
export function otherIncomeCaption(label: string): string {
  return label || 'Other income';
}

/** The agency's personal-account page, as the Social Security note writes it. */
export const AGENCY_ACCOUNT_PAGE = `${BENEFITS_AGENCY_SITE}/myaccount`;

/** The address the note opens in the system's browser. */
export const AGENCY_ACCOUNT_URL = `https://${AGENCY_ACCOUNT_PAGE}`;

/** The success column's heading: "Futures lasting to 95". */
export function futuresColumnTitle(horizonAge: number): string {
  return `Futures lasting to ${horizonAge}`;
}

/** A share of futures as a whole percentage: 0.7875 reads "79%". */
export function successText(success: number): string {
  return `${Math.round(success * 100)}%`;
}

/** The button adopting a claiming age: "Plan on 62". */
export function planOnLabel(age: number): string {
  return `Plan on ${age}`;
}

/** Above the claim-age table: what is compared, and that the plan's own row is its success figure. */
export const CLAIM_COMPARISON_INTRO =
  'The same 400 market futures for each claiming age — the ones behind the success figure on the Overview, so the ' +
  'row of your current plan reads the same figure. Claiming early means smaller checks sooner; delaying means bigger ' +
  'checks later and heavier withdrawals in between.';

/** The card without retirement spending: with nothing to pay for, every age would "last". */
export const NO_SPENDING_TO_COMPARE_TEXT = 'Set retirement spending on the Plan tab to compare claiming ages.';

/** The card when the plan has no years to run. */
export function noYearsToCompareText(age: number, horizonAge: number): string {
  if (horizonAge < age) {
    return (
      `No years to compare — your plan runs to age ${horizonAge}, which is below your current age of ${age}. ` +
      'Change “Plan to age” in Settings.'
    );
  }
  return 'No years to compare — the plan has no years to run. Check the ages in Settings.';
}
