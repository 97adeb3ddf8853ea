// en-US money text. Formatters are cached per currency because pages format thousands of
// amounts per render and building an Intl.NumberFormat costs far more than using one.
import { amountOrZero } from './amount';
import { DEFAULT_CURRENCY } from '../constants';

let displayCurrency = DEFAULT_CURRENCY;

/** Sets the currency of the two home formatters; an empty code means USD. */
export function setDisplayCurrency(code: string | undefined): void {
  displayCurrency = code || DEFAULT_CURRENCY;
}

const wholeFormatters = new Map<string, Intl.NumberFormat | null>();
const exactFormatters = new Map<string, Intl.NumberFormat | null>();

function formatterFor(code: string, decimals: 0 | 2): Intl.NumberFormat | null {
  const cache = decimals === 0 ? wholeFormatters : exactFormatters;
  let formatter = cache.get(code);
  if (formatter === undefined) {
    try {
      // 'negative' keeps an amount that rounds to zero from reading "-$0".
      formatter = new Intl.NumberFormat('en-US', {
        style: 'currency',
        currency: code,
        minimumFractionDigits: decimals,
        maximumFractionDigits: decimals,
        signDisplay: 'negative',
      });
    } catch {
      formatter = null; // not a well-formed currency code
    }
    cache.set(code, formatter);
  }
  return formatter;
}

function format(code: string, amount: unknown, decimals: 0 | 2, fallbackPrefix: string): string {
  const value = amountOrZero(amount);
  const formatter = formatterFor(code, decimals);
  if (formatter) return formatter.format(value);
  return fallbackPrefix + (decimals === 0 ? String(Math.round(value)) : value.toFixed(2));
}

/** Whole units in the given currency (the display currency when the code is empty): $1,235. */
export function formatMoney(code: string | undefined, amount: number | undefined): string {
  return format(code || displayCurrency, amount, 0, code || '$');
}

/** The same with exactly two decimals: €3.46. */
export function formatMoneyExact(code: string | undefined, amount: number | undefined): string {
  return format(code || displayCurrency, amount, 2, code || '$');
}

/** Whole units in the display currency. */
export function formatHomeMoney(amount: number | undefined): string {
  return format(displayCurrency, amount, 0, '$');
}

/** Two decimals in the display currency. */
export function formatHomeMoneyExact(amount: number | undefined): string {
  return format(displayCurrency, amount, 2, '$');
}

const compactFormatters = new Map<string, Intl.NumberFormat | null>();

/** A short amount for chart axes in the display currency: $1.5M, $250K, $0. */
export function formatHomeMoneyCompact(amount: number | undefined): string {
  let formatter = compactFormatters.get(displayCurrency);
  if (formatter === undefined) {
    try {
      formatter = new Intl.NumberFormat('en-US', {
        style: 'currency',
        currency: displayCurrency,
        notation: 'compact',
        minimumFractionDigits: 0,
        maximumFractionDigits: 1,
      });
    } catch {
      formatter = null;
    }
    compactFormatters.set(displayCurrency, formatter);
  }
  return formatter ? formatter.format(amountOrZero(amount)) : formatHomeMoney(amount);
}
