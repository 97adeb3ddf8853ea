// How a workbook cell typed or edited by a person is read: numbers that may arrive as text,
// texts that may arrive as numbers, and blanks that fall back to a default.
import type { Cell } from './workbook';

/** True when the cell holds anything, an explicit 0 or false included. */
export function isPresent(cell: Cell | undefined): boolean {
  return cell !== null && cell !== undefined && cell !== '';
}

/** The cell as text; a date cell reads as its calendar date, a blank as empty text. */
export function cellText(cell: Cell | undefined): string {
  if (cell === null || cell === undefined) return '';
  // Date cells only come from hand edits; the register and events want ISO date text.
  if (cell instanceof Date) return Number.isNaN(cell.getTime()) ? '' : cell.toISOString().slice(0, 10);
  return String(cell);
}

/** The cell's number (text holding a number counts); 0, blank or anything else gives the default. */
export function numberOr(cell: Cell | undefined, fallback: number): number {
  // A date cell's number is a timestamp, never the amount or year a column means.
  if (!isPresent(cell) || cell instanceof Date) return fallback;
  const value = typeof cell === 'string' && cell.trim() === '' ? Number.NaN : Number(cell);
  return Number.isFinite(value) && value !== 0 ? value : fallback;
}

/** The cell as text, or the default when it is blank. */
export function textOr(cell: Cell | undefined, fallback: string): string {
  return isPresent(cell) ? cellText(cell) : fallback;
}

/** A currency code: the cell's text when it has one, otherwise absent. */
export function codeOf(cell: Cell | undefined): string | undefined {
  return isPresent(cell) ? cellText(cell) : undefined;
}
