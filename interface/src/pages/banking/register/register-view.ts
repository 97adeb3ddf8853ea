// What the register shows: the account's rows found by a search over description, memo and
// amount, within a date range and a cleared state, in the chosen order; with the count and the
// signed sum of what is shown. Pure, over the rows already carrying their running balances, so
// a register of 100,000 entries answers a keystroke without touching the Store.
import { readAmount, type AmountStyle } from '../../../engine/amount-text';
import type { BankTransaction } from '../../../model/records';
import { signedAmount } from '../../../model/signed-amount';
import { toCents } from '../../../model/to-cents';
import type { RegisterRow } from '../banking-figures';

export type ClearedFilter = 'all' | 'cleared' | 'uncleared';
export type RegisterOrder = 'newest' | 'oldest' | 'description' | 'largest' | 'smallest';

export interface RegisterView {
  search: string;
  /** Inclusive YYYY-MM-DD bounds; empty for none. */
  from: string;
  to: string;
  cleared: ClearedFilter;
  order: RegisterOrder;
}

export const ALL_ENTRIES: RegisterView = { search: '', from: '', to: '', cleared: 'all', order: 'newest' };

export interface ShownRegister {
  rows: readonly RegisterRow[];
  /** Running balances mean something only over every entry in date order. */
  balances: boolean;
  count: number;
  sumCents: number;
}

/** True when the view leaves entries out. */
export function isFiltered(view: RegisterView): boolean {
  return view.search.trim() !== '' || view.from !== '' || view.to !== '' || view.cleared !== 'all';
}

// The lower-cased text a search looks through, made once per entry object: entries are replaced,
// never changed in place, so an edited entry gets its text afresh.
const searchTexts = new WeakMap<BankTransaction, string>();
function searchText(entry: BankTransaction): string {
  let text = searchTexts.get(entry);
  if (text === undefined) {
    text = `${entry.descr}\n${entry.memo}`.toLowerCase();
    searchTexts.set(entry, text);
  }
  return text;
}

const collator = new Intl.Collator('en-US', { sensitivity: 'base', numeric: true });

/**
 * The rows by description, A to Z. The collator ranks each distinct description once (a register
 * repeats its payees), and the rows are sorted by those ranks: collating 100,000 pairs took
 * about half a second in the shell's web view, ranking and sorting numbers a fraction of it.
 */
function byDescription(rows: readonly RegisterRow[]): RegisterRow[] {
  const distinct = [...new Set(rows.map((row) => row.entry.descr))].sort(collator.compare);
  const rank = new Map(distinct.map((descr, i) => [descr, i]));
  return [...rows].sort((a, b) => rank.get(a.entry.descr)! - rank.get(b.entry.descr)!);
}

/** The rows in the chosen order; `rows` come newest first, as `registerRows` gives them. */
export function orderedRows(rows: readonly RegisterRow[], order: RegisterOrder): readonly RegisterRow[] {
  switch (order) {
    case 'newest':
      return rows;
    case 'oldest':
      return [...rows].reverse();
    // Ties keep the newest first, since the sort is stable.
    case 'description':
      return byDescription(rows);
    case 'largest':
      return [...rows].sort((a, b) => b.entry.amountCents - a.entry.amountCents);
    case 'smallest':
      return [...rows].sort((a, b) => a.entry.amountCents - b.entry.amountCents);
  }
}

/** A test of one entry against the view's search, dates and cleared state. */
export function entryMatcher(view: RegisterView, style: AmountStyle): (entry: BankTransaction) => boolean {
  const words = view.search.trim().toLowerCase();
  // "54.20" also finds entries of that amount, whatever their sign.
  const typedAmount = words === '' ? null : readAmount(words, style);
  const cents = typedAmount === null ? null : Math.abs(toCents(typedAmount));
  const { from, to, cleared } = view;
  return (entry) => {
    if (cleared !== 'all' && entry.cleared !== (cleared === 'cleared')) return false;
    if (from !== '' && entry.date < from) return false;
    if (to !== '' && entry.date > to) return false;
    return words === '' || entry.amountCents === cents || searchText(entry).includes(words);
  };
}

/** The rows the view shows, already ordered by `orderedRows`, with their count and signed sum. */
export function shownRegister(ordered: readonly RegisterRow[], view: RegisterView, style: AmountStyle): ShownRegister {
  const filtered = isFiltered(view);
  const matches = entryMatcher(view, style);
  const rows = filtered ? ordered.filter((row) => matches(row.entry)) : ordered;
  let sumCents = 0;
  for (const row of rows) sumCents += signedAmount(row.entry);
  return { rows, balances: !filtered && (view.order === 'newest' || view.order === 'oldest'), count: rows.length, sumCents };
}
