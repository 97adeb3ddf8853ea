// Reading money as banks write it: currency signs, thousands separators, parentheses for
// negatives, and decimal commas in European exports.
import type { EntryType } from '../../model/records';

const LEADING_NUMBER = /^[+-]?\d+(?:\.\d*)?/;
// A last comma followed by one or two digits (and at most a closing parenthesis or sign) is
// a decimal comma: "1.234,56", "-12,50", "(45,00)". "1,234" and "12,500" keep the comma as a
// thousands separator, since three digits after it cannot be cents.
const DECIMAL_COMMA = /,(\d{1,2}[)+-]?)$/;

/** Keeps the characters an amount may hold and settles which of "," and "." is the decimal point. */
function normaliseAmountText(text: string): string {
  const kept = text.replace(/[^0-9.,()+-]/g, '');
  const decimal = DECIMAL_COMMA.exec(kept);
  if (!decimal) return kept.replace(/,/g, '');
  const whole = kept.slice(0, decimal.index).replace(/[.,]/g, '');
  return `${whole}.${decimal[1]}`;
}

/** The signed amount an amount field holds, or undefined when it holds no number. */
export function parseStatementAmount(text: string): number | undefined {
  const kept = normaliseAmountText(text);
  if (kept === '') return undefined;
  const negativeByParentheses = kept.startsWith('(') && kept.endsWith(')');
  const match = LEADING_NUMBER.exec(kept.replace(/[()]/g, ''));
  if (!match) return undefined;
  const value = Number(match[0]);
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
