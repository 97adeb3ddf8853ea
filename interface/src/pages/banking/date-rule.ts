// The dates a user types on the Banking page: entry dates, the first date of a recurring rule
// and statement dates. The Store compares dates as text, so a year of five digits
// ("20240-01-01", which date inputs accept) would sort after every real date and count as due
// at every posting; such dates are refused here and never reach it.

export const DATE_MIN = '1900-01-01';
export const DATE_MAX = '9999-12-31';
export const DATE_REASON = 'Enter a date between 1900 and 9999.';

export type DateCheck = { ok: true; value: string } | { ok: false; reason: string };

function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

/**
 * A date input's value as the date to store. Empty text stands for `whenEmpty` when one is
 * given (entries and rules start today), and is refused otherwise.
 */
export function checkDate(text: string, whenEmpty?: string): DateCheck {
  if (text === '' && whenEmpty !== undefined) return { ok: true, value: whenEmpty };
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (match) {
    const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
    if (year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month)) {
      return { ok: true, value: text };
    }
  }
  return { ok: false, reason: DATE_REASON };
}
