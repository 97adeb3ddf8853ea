// Finding a statement row's counterpart already in the register: an entry typed by hand or
// posted by a recurring rule (so it has no import id) with the same amount and direction a few
// days apart; and the opposite side of a transfer in another of the household's accounts. Pure:
// the Store and the preview store offer what this finds, and the user decides.
import type { EntryType } from '../../model/records';

/** How many days apart a statement row and a hand-entered entry may be and still be offered. */
export const MATCH_WINDOW_DAYS = 4;
/** How many days apart the two sides of a transfer may be posted. */
export const TRANSFER_WINDOW_DAYS = 3;

/** A register entry as the finder reads it. */
export interface RegisterSide {
  id: string;
  accountId: string;
  date: string;
  descr: string;
  type: EntryType;
  amountCents: number;
  importId: string | null;
}

/** A statement row as the finder reads it. */
export interface StatementSide {
  date: string;
  descr: string;
  type: EntryType;
  amountCents: number;
}

/** A row's offered counterpart: the entry and why it was chosen. */
export interface FoundMatch {
  txnId: string;
  reason: string;
}

const DAY_MS = 86_400_000;

/** Whole days from one calendar date to another (YYYY-MM-DD), either way round. */
export function daysApart(a: string, b: string): number {
  return Math.round(Math.abs(Date.parse(`${a}T00:00:00Z`) - Date.parse(`${b}T00:00:00Z`)) / DAY_MS);
}

/** The calendar date `days` before or after a date. */
export function shiftDate(date: string, days: number): string {
  return new Date(Date.parse(`${date}T00:00:00Z`) + days * DAY_MS).toISOString().slice(0, 10);
}

/** The words of a description that carry meaning: lower case, letters and digits, three or more. */
function words(descr: string): Set<string> {
  return new Set(descr.toLowerCase().match(/[\p{L}\p{N}]{3,}/gu) ?? []);
}

/** True when two descriptions share a meaningful word ("RENT" and "Rent — Oak St"). */
export function similarDescriptions(a: string, b: string): boolean {
  const left = words(a);
  for (const word of words(b)) if (left.has(word)) return true;
  return false;
}

/** "same amount, 2 days apart, 'RENT' ~ 'Rent — Oak St'" (≠ when the descriptions share no word). */
export function matchReason(row: StatementSide, entry: StatementSide): string {
  const days = daysApart(row.date, entry.date);
  const when = days === 0 ? 'same day' : `${days} ${days === 1 ? 'day' : 'days'} apart`;
  const like = similarDescriptions(row.descr, entry.descr) ? '~' : '≠';
  return `same amount, ${when}, '${row.descr}' ${like} '${entry.descr}'`;
}

const sideKey = (side: { type: EntryType; amountCents: number }) => `${side.type}|${side.amountCents}`;

/**
 * Pairs statement rows with entries of the same account that have no import id, the same amount
 * and direction, and dates at most `MATCH_WINDOW_DAYS` apart. Closer dates win, then similar
 * descriptions, then file order; each entry is offered to one row at most, each row gets one
 * entry at most. The result is keyed by the row's index in `rows`.
 */
export function findMatches(rows: readonly StatementSide[], accountId: string, register: readonly RegisterSide[]): Map<number, FoundMatch> {
  const open = new Map<string, RegisterSide[]>();
  for (const entry of register) {
    if (entry.accountId !== accountId || entry.importId !== null) continue;
    const key = sideKey(entry);
    const list = open.get(key);
    if (list) list.push(entry);
    else open.set(key, [entry]);
  }
  // An account with nothing typed by hand offers no match: 200,000 rows need no key each.
  if (open.size === 0) return new Map();
  const pairs: { row: number; entry: RegisterSide; days: number; similar: boolean }[] = [];
  rows.forEach((row, index) => {
    for (const entry of open.get(sideKey(row)) ?? []) {
      const days = daysApart(row.date, entry.date);
      if (days <= MATCH_WINDOW_DAYS) pairs.push({ row: index, entry, days, similar: similarDescriptions(row.descr, entry.descr) });
    }
  });
  pairs.sort((a, b) => a.days - b.days || Number(b.similar) - Number(a.similar) || a.row - b.row);
  const found = new Map<number, FoundMatch>();
  const taken = new Set<string>();
  for (const { row, entry } of pairs) {
    if (found.has(row) || taken.has(entry.id)) continue;
    taken.add(entry.id);
    found.set(row, { txnId: entry.id, reason: matchReason(rows[row]!, entry) });
  }
  return found;
}

/** Entries of every account, grouped by direction and amount, for finding transfers quickly. */
export type TransferIndex = ReadonlyMap<string, readonly RegisterSide[]>;

/** Groups the household's entries for `findTransfer`. */
export function transferIndex(entries: Iterable<RegisterSide>): TransferIndex {
  const index = new Map<string, RegisterSide[]>();
  for (const entry of entries) {
    const key = sideKey(entry);
    const list = index.get(key);
    if (list) list.push(entry);
    else index.set(key, [entry]);
  }
  return index;
}

/**
 * The other account of a transfer: an entry of the opposite direction and the same amount in
 * another account, at most `TRANSFER_WINDOW_DAYS` apart (the nearest). A debit here went "to"
 * that account, a credit came "from" it.
 */
export function findTransfer(
  row: StatementSide,
  accountId: string,
  index: TransferIndex,
): { direction: 'to' | 'from'; accountId: string } | null {
  const opposite: EntryType = row.type === 'debit' ? 'credit' : 'debit';
  let best: { days: number; accountId: string } | null = null;
  for (const entry of index.get(sideKey({ type: opposite, amountCents: row.amountCents })) ?? []) {
    if (entry.accountId === accountId) continue;
    const days = daysApart(row.date, entry.date);
    if (days <= TRANSFER_WINDOW_DAYS && (best === null || days < best.days)) best = { days, accountId: entry.accountId };
  }
  return best && { direction: row.type === 'debit' ? 'to' : 'from', accountId: best.accountId };
}
