// The largest figures a record may hold. A household's money never comes near them; a figure
// beyond them comes from a damaged or hand-made file, and once stored it overflows every total
// built on it (a lot of 1e308 shares made the net worth infinite, which the database then
// refused to record, at every launch).

/** Money in decimal units, either sign: a trillion. */
export const MAX_UNITS = 1e12;
/** Shares in one stock lot. */
export const MAX_SHARES = 1e12;
/** Money in integer cents (MAX_UNITS × 100). */
export const MAX_CENTS = MAX_UNITS * 100;

/** True for a finite number no further from zero than `limit`. */
export function withinLimit(value: unknown, limit: number): value is number {
  return typeof value === 'number' && Number.isFinite(value) && Math.abs(value) <= limit;
}

/** A figure as a message quotes it: grouped digits while readable, else as JavaScript writes it; a true minus sign. */
export function quotedFigure(value: number): string {
  if (Number.isNaN(value)) return 'not a number';
  const size = Math.abs(value);
  const digits =
    size === Infinity ? 'infinity' : size >= 1e15 ? String(size) : size.toLocaleString('en-US', { maximumFractionDigits: 6 });
  return value < 0 ? `\u2212${digits}` : digits;
}

/** Characters of a figure's text a message quotes whole; a longer one is cut. */
const QUOTED_TEXT_LENGTH = 24;

/** A figure as a file wrote it, quoted: whole when short, else its start and how long it is. */
export function quotedFigureText(text: string): string {
  if (text.length <= QUOTED_TEXT_LENGTH) return `"${text}"`;
  return `"${text.slice(0, QUOTED_TEXT_LENGTH - 8)}…" (${text.length.toLocaleString('en-US')} characters)`;
}
