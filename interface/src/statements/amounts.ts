// Reading money as banks write it: currency signs, thousands separators, parentheses for
// negatives, and decimal commas in European exports.
import { MAX_UNITS, withinLimit } from '../model/figure-limits';
import type { EntryType } from '../model/records';

const LEADING_NUMBER = /^[+-]?\d+(?:\.\d*)?/;
// A last comma followed by one or two digits (and at most a closing parenthesis or sign) is
// a decimal comma: "1.234,56", "-12,50", "(45,00)". "1,234" and "12,500" keep the comma as a
// thousands separator, since three digits after it cannot be cents.
const DECIMAL_COMMA = /,(\d{1,2}[)+-]?)$/;

/** True for the characters an amount may hold: digits, ".", ",", "(", ")", "+" and "-". */
function isAmountCharacter(code: number): boolean {
  return (code >= 48 && code <= 57) || code === 46 || code === 44 || code === 40 || code === 41 || code === 43 || code === 45;
}

/** Room for the amount characters of any ordinary field, reused from call to call. */
const scratch = new Uint8Array(1024);
/** Well below the engines' limit on the number of arguments of one call. */
const CHUNK = 4096;

/**
 * The amount characters of a text, in order. Copied code by code rather than with a replace:
 * on a 10 MB field of letters and commas the replace took 0.8 s, this loop 0.16 s.
 */
function keepAmountCharacters(text: string): string {
  const kept = text.length <= scratch.length ? scratch : new Uint8Array(text.length);
  let length = 0;
  for (let at = 0; at < text.length; at++) {
    const code = text.charCodeAt(at);
    if (isAmountCharacter(code)) kept[length++] = code;
  }
  if (length === text.length) return text;
  let result = '';
  for (let at = 0; at < length; at += CHUNK) {
    result += String.fromCharCode(...kept.subarray(at, Math.min(length, at + CHUNK)));
  }
  return result;
}

/** The character between whole units and cents, when the file's reader knows it. */
export type DecimalMark = '.' | ',';

/**
 * Keeps the characters an amount may hold and settles which of "," and "." is the decimal point:
 * the one given, else a last comma with one or two digits after it, else the point.
 */
function normaliseAmountText(text: string, decimalMark: DecimalMark | undefined): string {
  const kept = keepAmountCharacters(text);
  if (decimalMark === '.') return kept.replaceAll(',', '');
  if (decimalMark === ',') {
    const withoutPoints = kept.replaceAll('.', '');
    const comma = withoutPoints.lastIndexOf(',');
    return comma < 0 ? withoutPoints : `${withoutPoints.slice(0, comma).replaceAll(',', '')}.${withoutPoints.slice(comma + 1)}`;
  }
  const decimal = DECIMAL_COMMA.exec(kept);
  if (!decimal) return kept.replaceAll(',', '');
  const whole = kept.slice(0, decimal.index).replaceAll('.', '').replaceAll(',', '');
  return `${whole}.${decimal[1]}`;
}

const isDigit = (code: number): boolean => code >= 48 && code <= 57;
const [PLUS, MINUS, POINT, COMMA] = ['+', '-', '.', ','].map((sign) => sign.charCodeAt(0));

/**
 * The number text of the plain forms most amount fields are written in — digits after an optional
 * sign, then a decimal point and digits ("-5.00", unless the comma is the decimal mark) or a comma
 * and one or two digits ("-5,00", unless the point is) — or undefined for any other form. For
 * these forms the general reading below comes to the same number text; this one reads them with
 * no copy or pattern per field, which a file of a million lines is made of.
 */
function plainNumberText(text: string, decimalMark: DecimalMark | undefined): string | undefined {
  let at = text.length > 0 && (text.charCodeAt(0) === PLUS || text.charCodeAt(0) === MINUS) ? 1 : 0;
  const digits = at;
  while (at < text.length && isDigit(text.charCodeAt(at))) at++;
  if (at === digits) return undefined;
  if (at === text.length) return text;
  const mark = text.charCodeAt(at);
  const whole = at;
  for (at++; at < text.length && isDigit(text.charCodeAt(at)); ) at++;
  if (at !== text.length) return undefined;
  if (mark === POINT && decimalMark !== ',') return text;
  const cents = text.length - whole - 1;
  if (mark === COMMA && decimalMark !== '.' && cents >= 1 && cents <= 2) return `${text.slice(0, whole)}.${text.slice(whole + 1)}`;
  return undefined;
}

/**
 * A number written with an exponent ("1e3", "2.5E-2") or a hex prefix ("0x10"). Such text is no
 * amount a bank writes; read by its digits alone it became another amount (1e3 read as 13).
 */
const EXPONENT_OR_HEX = /\d[eE][+-]?\d|\b0[xX][\da-fA-F]/;

/**
 * Which amount texts are read: today's forms refuse a number written with an exponent or a hex
 * prefix; the former forms read it by its digits, as the first reader did (1e400 as 1400), which
 * is how rows imported then got their import ids.
 */
export type AmountForms = 'strict' | 'former';

/**
 * The signed amount an amount field holds, or undefined when it holds no number, one written with
 * an exponent or a hex prefix (unless `forms` is 'former'), or one beyond what money can be (a
 * 400-digit field would otherwise become Infinity cents).
 */
export function parseStatementAmount(text: string, decimalMark?: DecimalMark, forms: AmountForms = 'strict'): number | undefined {
  const plain = plainNumberText(text, decimalMark);
  if (plain !== undefined) {
    const value = Number(plain);
    return withinLimit(value, MAX_UNITS) ? value : undefined;
  }
  if (forms === 'strict' && EXPONENT_OR_HEX.test(text)) return undefined;
  const kept = normaliseAmountText(text, decimalMark);
  if (kept === '') return undefined;
  const negativeByParentheses = kept.startsWith('(') && kept.endsWith(')');
  const match = LEADING_NUMBER.exec(kept.replaceAll('(', '').replaceAll(')', ''));
  if (!match) return undefined;
  const value = Number(match[0]);
  if (!withinLimit(value, MAX_UNITS)) return undefined;
  return negativeByParentheses ? -Math.abs(value) : value;
}

/** Whole cents of an amount's magnitude, halves rounded up. */
export function centsOf(amount: number): number {
  return Math.round(Math.abs(amount) * 100);
}

/** Signed whole cents of a balance, halves towards positive infinity. */
export function signedCentsOf(amount: number): number {
  return Math.round(amount * 100);
}

/** The entry type a signed amount stands for. */
export function entryTypeOf(amount: number): EntryType {
  return amount < 0 ? 'debit' : 'credit';
}
