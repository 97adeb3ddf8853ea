// Every date the interface shows, one formatter per kind, en-US: a short date for lists
// ("Mar 05", with its year when that is not the current one), a long date for sentences
// ("March 5, 2026"), the full date of the header ("Monday, December 14, 2026") and a month with
// its year ("Mar 2026"). Calendar dates (YYYY-MM-DD) are read at local noon, so no time zone
// can move them to the day before or after; text that is not a date is shown as it is.

const SHORT = new Intl.DateTimeFormat('en-US', { month: 'short', day: '2-digit' });
const SHORT_WITH_YEAR = new Intl.DateTimeFormat('en-US', { month: 'short', day: '2-digit', year: 'numeric' });
const LONG = new Intl.DateTimeFormat('en-US', { month: 'long', day: 'numeric', year: 'numeric' });
const FULL = new Intl.DateTimeFormat('en-US', { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' });
const MONTH_YEAR = new Intl.DateTimeFormat('en-US', { month: 'short', year: 'numeric' });

/** A calendar date or a timestamp as a local date, or null when the text is neither. */
function asDate(value: string | Date): Date | null {
  if (value instanceof Date) return Number.isNaN(value.getTime()) ? null : value;
  const match = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(value);
  if (match) {
    const day = new Date(2000, 0, 1, 12);
    // setFullYear, unlike the constructor, does not read years below 100 as 19xx.
    day.setFullYear(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
    return Number.isNaN(day.getTime()) || day.getDate() !== Number(match[3]) ? null : day;
  }
  // A timestamp (ISO 8601 with a time) is shown on the local calendar.
  if (!/^\d{4}-\d{2}-\d{2}T/.test(value)) return null;
  const when = new Date(value);
  return Number.isNaN(when.getTime()) ? null : when;
}

function formatted(value: string | Date, format: (day: Date) => string): string {
  const day = asDate(value);
  return day === null ? String(value) : format(day);
}

/** "Mar 05" in the current year, "Nov 24, 2097" in any other. */
export function shortDate(value: string | Date, currentYear: number = new Date().getFullYear()): string {
  return formatted(value, (day) => (day.getFullYear() === currentYear ? SHORT : SHORT_WITH_YEAR).format(day));
}

/** "March 5, 2026". */
export function longDate(value: string | Date): string {
  return formatted(value, (day) => LONG.format(day));
}

/** "Monday, December 14, 2026". */
export function fullDate(value: string | Date): string {
  return formatted(value, (day) => FULL.format(day));
}

/** "Mar 2026". */
export function monthYear(value: string | Date): string {
  return formatted(value, (day) => MONTH_YEAR.format(day));
}
