// en-US money text, negative amounts with the true minus sign. Formatters are cached per currency because pages format thousands of
// amounts per render and building an Intl.NumberFormat costs far more than using one.
import { amountOrZero } from './amount';
import { DEFAULT_CURRENCY } from '../constants';
import { quotedFigure } from '../model/figure-limits';

let displayCurrency = DEFAULT_CURRENCY;

/** The currency of the home formatters, whose usual style money fields read and write. */
export function displayCurrencyCode(): string {
  return displayCurrency;
}

/** Sets the currency of the two home formatters; an empty code means USD. */
export function setDisplayCurrency(code: string | undefined): void {
  displayCurrency = code || DEFAULT_CURRENCY;
}

type FormatterCache = Map<string, Intl.NumberFormat | null>;
const wholeFormatters: FormatterCache = new Map();
const exactFormatters: FormatterCache = new Map();
const compactFormatters: FormatterCache = new Map();

/** The cached currency formatter of a style for a code; null when the code is not well formed. */
function cachedFormatter(cache: FormatterCache, code: string, options: Intl.NumberFormatOptions): Intl.NumberFormat | null {
  let formatter = cache.get(code);
  if (formatter === undefined) {
    try {
      formatter = new Intl.NumberFormat('en-US', { style: 'currency', currency: code, ...options });
    } catch {
      formatter = null; // not a well-formed currency code
    }
    cache.set(code, formatter);
  }
  return formatter;
}

/** The true minus sign (U+2212): every negative amount the interface shows carries it, never the hyphen. */
export const MINUS = '\u2212';

function formatterFor(code: string, decimals: 0 | 2): Intl.NumberFormat | null {
  // 'negative' keeps an amount that rounds to zero from reading "-$0".
  return cachedFormatter(decimals === 0 ? wholeFormatters : exactFormatters, code, {
    minimumFractionDigits: decimals,
    maximumFractionDigits: decimals,
    signDisplay: 'negative',
  });
}

function format(code: string, amount: unknown, decimals: 0 | 2, fallbackPrefix: string): string {
  const value = amountOrZero(amount);
  const formatter = formatterFor(code, decimals);
  const text = formatter ? formatter.format(value) : fallbackPrefix + (decimals === 0 ? String(Math.round(value)) : value.toFixed(2));
  return text.replace('-', MINUS);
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

/** A short amount for chart axes in the display currency: $1.5M, $250K, $0. */
export function formatHomeMoneyCompact(amount: number | undefined): string {
  const formatter = cachedFormatter(compactFormatters, displayCurrency, {
    notation: 'compact',
    minimumFractionDigits: 0,
    maximumFractionDigits: 1,
  });
  return formatter ? formatter.format(amountOrZero(amount)).replace('-', MINUS) : formatHomeMoney(amount);
}

// Beyond this size a figure's digits stop being readable and, past 2^53, stop being exact.
const READABLE_MONEY = 1e15;

/** Two decimals while readable, beyond that the currency code and the figure as messages quote it: "USD 1e+24". */
export function formatMoneyQuoted(code: string | undefined, amount: number): string {
  if (Number.isFinite(amount) && Math.abs(amount) <= READABLE_MONEY) return formatMoneyExact(code, amount);
  return `${code || displayCurrency} ${quotedFigure(amount)}`;
}
