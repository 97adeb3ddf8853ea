// Statement dates: ISO, "05 Jan 2024"-style and numeric dates whose day/month order the file
// itself may settle.
import { daysInMonth } from '../model/calendar-date';
import { utcToday } from '../model/utc-today';
import { remembering } from './remembered';
import type { DateOrder } from './types';
import { yearNear } from './year-window';

const YEAR_FIRST = /^(\d{4})-(\d{1,2})-(\d{1,2})/;
const DAY_MONTH_NAME = /^(\d{1,2})[ -]([A-Za-z]{3})[A-Za-z]*[ -](\d{2,4})$/;
const NUMERIC = /^(\d{1,2})[/-](\d{1,2})[/-](\d{2,4})$/;
const MONTHS = ['jan', 'feb', 'mar', 'apr', 'may', 'jun', 'jul', 'aug', 'sep', 'oct', 'nov', 'dec'];

// Forms banks write that the first reader did not know, tried only after its forms found
// nothing, so no date it read is read differently.
/** 20240115. */
const COMPACT = /^(\d{4})(\d{2})(\d{2})$/;
/** 2024/01/15, 2024.01.15 and Hungarian 2024.01.15.; a time after a space or "T" is ignored. */
const YEAR_FIRST_SLASHED = /^(\d{4})([/.])(\d{1,2})\2(\d{1,2})\.?(?:[ T].*)?$/;
/** 15.01.2024 and 15.01.24: written day first wherever dots are used. */
const DOTTED = /^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})$/;
/** Jan 15, 2024 and January 15 2024. */
const MONTH_NAME_FIRST = /^([A-Za-z]{3})[A-Za-z]*\.?\s+(\d{1,2}),?\s+(\d{4})$/;

/** Trims and drops one double quote at each end, as spreadsheet exports leave them. */
function cleanDateText(text: string): string {
  let cleaned = text.trim();
  if (cleaned.startsWith('"')) cleaned = cleaned.slice(1);
  if (cleaned.endsWith('"')) cleaned = cleaned.slice(0, -1);
  return cleaned;
}

const pad2 = (digits: string): string => digits.padStart(2, '0');

/** The four-digit year a two-digit year stands for. */
export type YearReader = (twoDigits: string) => string;

/** The two-digit years read around the current date. */
const yearsOfToday: YearReader = (digits) => yearNear(digits, utcToday());

/**
 * YYYY-MM-DD for a year, month and day that make a real calendar day, else undefined: a file
 * that says 2024-13-45 or 02/31/2024 is damaged, and staging such a date as real would put the
 * entry nowhere on any calendar.
 */
export function calendarDate(year: string, month: number, day: number): string | undefined {
  if (!Number.isInteger(month) || !Number.isInteger(day) || month < 1 || month > 12 || day < 1) return undefined;
  if (day > daysInMonth(Number(year), month)) return undefined;
  return `${year}-${pad2(String(month))}-${pad2(String(day))}`;
}

/**
 * Which forms a date is read in: every form we know, or only the forms the first version of the
 * reader knew. Files that reader could read keep the original forms, so each of their lines
 * yields what it yielded then (the same entries, issues and import ids on a re-import).
 */
export type DateForms = 'all' | 'original';

/**
 * YYYY-MM-DD for a statement date, or undefined when the text is not one or not a real day. A
 * two-digit year is read by `years`: by default the year near today (see `yearNear`).
 */
export function parseStatementDate(
  text: string,
  order: DateOrder,
  forms: DateForms = 'all',
  years: YearReader = yearsOfToday,
): string | undefined {
  const cleaned = cleanDateText(text);
  const fullYear = (digits: string): string => (digits.length === 2 ? years(digits) : digits);

  const yearFirst = YEAR_FIRST.exec(cleaned);
  if (yearFirst) return calendarDate(yearFirst[1], Number(yearFirst[2]), Number(yearFirst[3]));

  const named = DAY_MONTH_NAME.exec(cleaned);
  if (named) {
    const month = MONTHS.indexOf(named[2].toLowerCase());
    if (month >= 0) return calendarDate(fullYear(named[3]), month + 1, Number(named[1]));
  }

  const numeric = NUMERIC.exec(cleaned);
  if (numeric) {
    const [first, second] = [Number(numeric[1]), Number(numeric[2])];
    const [day, month] = order === 'dmy' ? [first, second] : [second, first];
    return calendarDate(fullYear(numeric[3]), month, day);
  }
  return forms === 'all' ? bankDate(cleaned, fullYear) : undefined;
}

/** The date of the forms only banks' own exports use (see above), or undefined. */
function bankDate(cleaned: string, fullYear: (digits: string) => string): string | undefined {
  const compact = COMPACT.exec(cleaned);
  if (compact) return calendarDate(compact[1], Number(compact[2]), Number(compact[3]));
  const slashed = YEAR_FIRST_SLASHED.exec(cleaned);
  if (slashed) return calendarDate(slashed[1], Number(slashed[3]), Number(slashed[4]));
  const dotted = DOTTED.exec(cleaned);
  if (dotted) return calendarDate(fullYear(dotted[3]), Number(dotted[2]), Number(dotted[1]));
  const named = MONTH_NAME_FIRST.exec(cleaned);
  const month = named ? MONTHS.indexOf(named[1].toLowerCase()) : -1;
  if (named && month >= 0) return calendarDate(named[3], month + 1, Number(named[2]));
  return undefined;
}

/** Reads the dates of one file, in one order, set of forms and reading of years, each different text once. */
export function dateReader(order: DateOrder, forms: DateForms, years: YearReader): (text: string) => string | undefined {
  return remembering((text) => parseStatementDate(text, order, forms, years));
}

/** Whether each of the two leading numbers of a numeric date is above 12; undefined for other texts. */
function numbersAbove12(value: string): readonly [boolean, boolean] | undefined {
  const numeric = NUMERIC.exec(cleanDateText(value));
  return numeric ? [Number(numeric[1]) > 12, Number(numeric[2]) > 12] : undefined;
}

/**
 * What a file's numeric dates say about their order, gathered one value at a time: a first
 * number above 12 can only be a day, a second number above 12 only a day too.
 */
export class DateOrderEvidence {
  private firstAbove12 = false;
  private secondAbove12 = false;
  private readonly above12 = remembering(numbersAbove12);

  /** Takes one date text into account; texts that are not numeric dates say nothing. */
  note(value: string): void {
    // Both seen: the dates are mixed, and nothing more can change that.
    if (this.firstAbove12 && this.secondAbove12) return;
    const above12 = this.above12(value);
    if (above12 === undefined) return;
    if (above12[0]) this.firstAbove12 = true;
    if (above12[1]) this.secondAbove12 = true;
  }

  /** The order the evidence settles; mixed or no evidence leaves the fallback. */
  order(fallback: DateOrder): DateOrder {
    if (this.firstAbove12 && !this.secondAbove12) return 'dmy';
    if (this.secondAbove12 && !this.firstAbove12) return 'mdy';
    return fallback;
  }
}

/** The date order a set of date texts settles, or the fallback (see `DateOrderEvidence`). */
export function inferDateOrder(values: readonly string[], fallback: DateOrder): DateOrder {
  const evidence = new DateOrderEvidence();
  for (const value of values) evidence.note(value);
  return evidence.order(fallback);
}
