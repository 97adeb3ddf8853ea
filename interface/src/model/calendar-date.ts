// Calendar days in the Gregorian calendar, and whether a text names one in the form the register
// keeps (YYYY-MM-DD). Dates are compared as text everywhere, so only this exact form sorts right.

const DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

/** Days in a month (1 to 12) of a year, in the Gregorian calendar. */
export function daysInMonth(year: number, month: number): number {
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  return month === 2 && leap ? 29 : DAYS_IN_MONTH[month - 1];
}

const ISO_DAY = /^(\d{4})-(\d{2})-(\d{2})$/;

/** True for YYYY-MM-DD text naming a real day of the years 1 to 9999 (2024-02-29, not 2023-02-29). */
export function isCalendarDate(value: unknown): value is string {
  const match = typeof value === 'string' ? ISO_DAY.exec(value) : null;
  if (!match) return false;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}
