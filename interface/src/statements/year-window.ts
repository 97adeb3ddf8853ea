// Where a statement's dates stand against today: the century of a two-digit year, and dates
// too far ahead to be what the bank meant.

/** How many years after today's a two-digit year may still stand for. */
const YEARS_AHEAD = 10;

/**
 * The four-digit year a two-digit one stands for, seen from `today` (YYYY-MM-DD): the year in the
 * hundred years that end ten years after today's. A statement of 1997 that writes "97" is 1997,
 * not 2097; "24" is 2024 and, until 2027, "36" is 2036. Every year from fifty years back to ten
 * ahead reads as itself; the years between those (yy 37 to 75 in 2026) read in the past, since
 * a statement records what has happened.
 */
export function yearNear(digits: string, today: string): string {
  const latest = Number(today.slice(0, 4)) + YEARS_AHEAD;
  const year = latest - ((((latest - Number(digits)) % 100) + 100) % 100);
  return String(year);
}

/** How the first reader read every two-digit year: in the 2000s, whatever the year. */
export function formerYear(digits: string): string {
  return `20${digits}`;
}

/**
 * True when a date (YYYY-MM-DD) is more than a year after `today`: no bank books an entry that
 * far ahead, so the date was most likely misread or mistyped.
 */
export function isFarAhead(date: string, today: string): boolean {
  const yearLater = `${String(Number(today.slice(0, 4)) + 1).padStart(4, '0')}${today.slice(4)}`;
  return date > yearLater;
}
