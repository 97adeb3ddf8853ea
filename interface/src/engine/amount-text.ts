// Amounts as people type and read them: grouping separators and the decimal mark of the home
// currency's usual style ("2,450.00" for dollars, "1.234,56" for euros), a leading currency
// symbol and either minus sign. Pure: the style is given, never read from the page.
import { MINUS } from './money-format';

/** The marks of one style of writing amounts. */
export interface AmountStyle {
  decimal: '.' | ',';
  group: ',' | '.';
}

export const DOT_DECIMAL: AmountStyle = { decimal: '.', group: ',' };
export const COMMA_DECIMAL: AmountStyle = { decimal: ',', group: '.' };

// Currencies whose people usually write "1.234,56". The rest are read as "1,234.56".
const COMMA_DECIMAL_CURRENCIES = new Set(['EUR', 'ARS', 'BRL', 'CLP', 'COP', 'DKK', 'IDR', 'ISK', 'NOK', 'PLN', 'RON', 'SEK', 'TRY', 'VND', 'CZK', 'HUF']);

/** The usual style of a currency's amounts. */
export function amountStyle(currency: string): AmountStyle {
  return COMMA_DECIMAL_CURRENCIES.has(currency.toUpperCase()) ? COMMA_DECIMAL : DOT_DECIMAL;
}

const escape = (mark: string) => (mark === '.' ? '\\.' : mark);
// Spaces group digits in many styles ("1 234,56"); they count as the group mark.
const SPACES = /[\s\u00a0\u202f]/g;
const SYMBOL = /^(?:[A-Z]{0,2}\$|€|£|¥)|(?:[A-Z]{0,2}\$|€|£|¥)$/;

/**
 * Reads typed text as an amount in the style, or null when it is not one. Groups must be of
 * three digits; a lone group mark followed by one or two digits ("54.20" where the decimal mark
 * is a comma, "1,5" where it is a point) can only be a decimal mark and is read as one.
 */
export function readAmount(text: string, style: AmountStyle): number | null {
  let body = text.trim();
  let negative = false;
  if (/^[-\u2212+]/.test(body)) {
    negative = body[0] !== '+';
    body = body.slice(1).trimStart();
  }
  body = body.replace(SYMBOL, '').trim();
  if (!negative && /^[-\u2212]/.test(body)) {
    // "$-5" as well as "-$5".
    negative = true;
    body = body.slice(1);
  }
  body = body.replace(SPACES, style.group);
  const d = escape(style.decimal);
  const g = escape(style.group);
  let plain: string | null = null;
  if (new RegExp(`^(\\d+|\\d{1,3}(${g}\\d{3})+)(${d}\\d*)?$|^${d}\\d+$`).test(body)) {
    plain = body.split(style.group).join('').replace(style.decimal, '.');
  } else if (new RegExp(`^\\d+${g}\\d{1,2}$`).test(body)) {
    plain = body.replace(style.group, '.');
  }
  if (plain === null) return null;
  const value = Number(plain);
  if (!Number.isFinite(value)) return null;
  return negative && value !== 0 ? -value : value;
}

const GROUPED = new Intl.NumberFormat('en-US', { maximumFractionDigits: 6 });
const GROUPED_CENTS = new Intl.NumberFormat('en-US', { minimumFractionDigits: 2, maximumFractionDigits: 6 });

/** An amount written grouped in the style, whole amounts without decimals: "2,450", "1.234,50", "−12.50". */
export function groupedAmount(value: number, style: AmountStyle): string {
  if (!Number.isFinite(value)) return String(value);
  const size = Math.abs(value);
  // Past a quadrillion the digits are no longer the amount's own.
  const en = size >= 1e15 ? String(size) : (Number.isInteger(size) ? GROUPED : GROUPED_CENTS).format(size);
  const styled = style.decimal === '.' ? en : en.replace(/[.,]/g, (mark) => (mark === '.' ? ',' : '.'));
  return value < 0 ? MINUS + styled : styled;
}
