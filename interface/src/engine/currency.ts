// Currencies, the home currency and the user's exchange rates. A record without a currency
// of its own counts in the plan's home currency; every other currency counts through the
// rate the user typed in (home units per unit), and a missing or unusable rate counts 1:1.
import type { Pension, PlanDocument, PlanSnapshot } from '../model/plan-document';
import type { CustomAccount, StockLot } from '../model/records';
import { amountOrZero } from './amount';

export { amountOrZero };

export interface CurrencyOption {
  code: string;
  label: string;
}

/** The currencies every currency drop-down offers, in their order. */
export const CURRENCIES: readonly CurrencyOption[] = [
  { code: 'USD', label: 'USD — US dollar $' },
  { code: 'EUR', label: 'EUR — euro €' },
  { code: 'GBP', label: 'GBP — British pound £' },
  { code: 'CAD', label: 'CAD — Canadian dollar $' },
  { code: 'AUD', label: 'AUD — Australian dollar $' },
  { code: 'MXN', label: 'MXN — Mexican peso $' },
];

/** The drop-down entries for a plan: an imported home code outside the list leads, as itself. */
export function currencyOptions(home: string): CurrencyOption[] {
  if (CURRENCIES.some((c) => c.code === home)) return [...CURRENCIES];
  return [{ code: home, label: home }, ...CURRENCIES];
}

/** True when the code is absent or empty, or is the plan's own currency. */
export function isHomeCurrency(doc: PlanDocument, code: string | undefined): boolean {
  return !code || code === doc.currency;
}

/** Home-currency units one unit of the code is worth; 1 without a usable rate. */
export function rateFor(doc: PlanDocument, code: string | undefined): number {
  if (isHomeCurrency(doc, code)) return 1;
  const rate: unknown = doc.rates?.[code as string];
  return typeof rate === 'number' && rate > 0 ? rate : 1;
}

/** The amount counted in the home currency. */
export function toHome(doc: PlanDocument, amount: number | undefined, code: string | undefined): number {
  return amountOrZero(amount) * rateFor(doc, code);
}

/** A home-currency amount expressed in the given currency (the reverse of `toHome`). */
export function fromHome(doc: PlanDocument, amount: number | undefined, code: string | undefined): number {
  return amountOrZero(amount) / rateFor(doc, code);
}

/** Every foreign currency some record or the pension is held in, sorted by character code. */
export function currenciesInUse(snapshot: PlanSnapshot): string[] {
  const codes = new Set<string>();
  const add = (code: string | undefined) => {
    if (code && code !== snapshot.doc.currency) codes.add(code);
  };
  for (const account of snapshot.bankAccounts) add(account.currency);
  for (const account of snapshot.customs) add(account.currency);
  for (const lot of snapshot.stocks) add(lot.currency);
  add(snapshot.doc.accounts?.pension?.currency);
  return [...codes].sort();
}

/** The currencies in use that still count 1:1 for want of a rate; pages warn about these. */
export function currenciesWithoutRate(snapshot: PlanSnapshot): string[] {
  return currenciesInUse(snapshot).filter((code) => {
    const rate: unknown = snapshot.doc.rates?.[code];
    return !(typeof rate === 'number' && rate > 0);
  });
}

export interface ConvertedPlanRecords {
  customs: CustomAccount[];
  stocks: StockLot[];
  pension: Pension;
}

/** Copies of the plan's records with their money in the home currency; home records pass as they are. */
export function convertPlanRecords(snapshot: PlanSnapshot): ConvertedPlanRecords {
  const { doc } = snapshot;
  const customs = snapshot.customs.map((account) =>
    isHomeCurrency(doc, account.currency)
      ? account
      : {
          ...account,
          balance: toHome(doc, account.balance, account.currency),
          contribution: toHome(doc, account.contribution, account.currency),
        },
  );
  const stocks = snapshot.stocks.map((lot) =>
    isHomeCurrency(doc, lot.currency)
      ? lot
      : {
          ...lot,
          buyPrice: toHome(doc, lot.buyPrice, lot.currency),
          currentPrice: toHome(doc, lot.currentPrice, lot.currency),
        },
  );
  const pension = doc.accounts.pension;
  return {
    customs,
    stocks,
    pension: isHomeCurrency(doc, pension.currency)
      ? pension
      : { ...pension, monthlyBenefit: toHome(doc, pension.monthlyBenefit, pension.currency) },
  };
}
