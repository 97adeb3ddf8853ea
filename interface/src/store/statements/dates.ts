// Statement dates: ISO, "05 Jan 2024"-style and numeric dates whose day/month order the file
// itself may settle.
import type { DateOrder } from './types';

const YEAR_FIRST = /^(\d{4})-(\d{1,2})-(\d{1,2})/;
const DAY_MONTH_NAME = /^(\d{1,2})[ -]([A-Za-z]{3})[A-Za-z]*[ -](\d{2,4})$/;
const NUMERIC = /^(\d{1,2})[/-](\d{1,2})[/-](\d{2,4})$/;
const MONTHS = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'];

/** Trims and drops one double quote at each end, as spreadsheet exports leave them. */
function cleanDateText(text: string): string {
  let cleaned = text.trim();
  if (cleaned.startsWith('"')) cleaned = cleaned.slice(1);
  if (cleaned.endsWith('"')) cleaned = cleaned.slice(0, -1);
  return cleaned;
}

const pad2 = (digits: string): string => digits.padStart(2, '0');
const fullYear = (digits: string): string => (digits.length === 2 ? `20${digits}` : digits);

/** YYYY-MM-DD for a statement date, or undefined when the text is not one. */
export function parseStatementDate(text: string, order: DateOrder): string | undefined {
  const cleaned = cleanDateText(text);

  const yearFirst = YEAR_FIRST.exec(cleaned);
  if (yearFirst) return `${yearFirst[1]}-${pad2(yearFirst[2])}-${pad2(yearFirst[3])}`;

  const named = DAY_MONTH_NAME.exec(cleaned);
  if (named) {
    const month = MONTHS.indexOf(named[2].toLowerCase());
    if (month >= 0) {
      return `${fullYear(named[3])}-${pad2(String(month + 1))}-${pad2(named[1])}`;
    }
  }

  const numeric = NUMERIC.exec(cleaned);
  if (numeric) {
    const [first, second] = [Number(numeric[1]), Number(numeric[2])];
    const [day, month] = order === 'dmy' ? [first, second] : [second, first];
    if (month < 1 || month > 12 || day < 1 || day > 31) return undefined;
    return `${fullYear(numeric[3])}-${pad2(String(month))}-${pad2(String(day))}`;
  }
  return undefined;
}

/**
 * The date order a set of numeric dates settles: a first number above 12 can only be a day,
 * a second number above 12 only a day too. Mixed or undecided evidence leaves the fallback.
 */
export function inferDateOrder(values: readonly string[], fallback: DateOrder): DateOrder {
  let firstAbove12 = false;
  let secondAbove12 = false;
  for (const value of values) {
    const numeric = NUMERIC.exec(cleanDateText(value));
    if (!numeric) continue;
    if (Number(numeric[1]) > 12) firstAbove12 = true;
    if (Number(numeric[2]) > 12) secondAbove12 = true;
  }
  if (firstAbove12 && !secondAbove12) return 'dmy';
  if (secondAbove12 && !firstAbove12) return 'mdy';
  return fallback;
}
