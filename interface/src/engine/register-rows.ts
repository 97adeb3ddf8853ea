// The register in memory: every entry with its running balance, the orders a page offers and the
// test of an entry against a query. The page draws a loaded register with them, and the preview
// store answers a page of the register with them as the Store answers it with SQL.
import { amountOrZero } from './amount';
import type { BankTransaction } from '../model/records';
import { carriesBalances, type RegisterOrder, type RegisterPage, type RegisterQuery } from '../model/register-query';
import { signedAmount } from '../model/signed-amount';

export interface RegisterRow {
  entry: BankTransaction;
  /** The opening balance plus every entry up to and including this one. */
  balanceCents: number;
}

/**
 * The register as shown: entries by date (same-date entries keep the order they were added,
 * since the sort is stable), each with its running balance, then newest first, so the top
 * row's balance is the register balance. The snapshot keeps each list sorted but appends new
 * entries at its end, so the sort mostly walks an ordered list.
 */
export function registerRows(openingBalanceCents: number, entries: readonly BankTransaction[]): RegisterRow[] {
  const byDate = [...entries].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  const rows: RegisterRow[] = new Array(byDate.length);
  let balanceCents = amountOrZero(openingBalanceCents);
  for (let i = 0; i < byDate.length; i++) {
    balanceCents += signedAmount(byDate[i]);
    rows[byDate.length - 1 - i] = { entry: byDate[i], balanceCents };
  }
  return rows;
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

/** A test of one entry against the query's words or amount, dates and cleared state. */
export function queryMatcher(query: Omit<RegisterQuery, 'order' | 'offset' | 'limit'>): (entry: BankTransaction) => boolean {
  const { words, amountCents, from, to, cleared } = query;
  const searching = words !== '' || amountCents !== null;
  return (entry) => {
    if (cleared !== 'all' && entry.cleared !== (cleared === 'cleared')) return false;
    if (from !== '' && entry.date < from) return false;
    if (to !== '' && entry.date > to) return false;
    return !searching || entry.amountCents === amountCents || (words !== '' && searchText(entry).includes(words));
  };
}

/** One page of a register held in memory, as the Store's `registerPage` reads it from the database. */
export function registerPageOf(openingBalanceCents: number, entries: readonly BankTransaction[], query: RegisterQuery): RegisterPage {
  const found = orderedRows(registerRows(openingBalanceCents, entries), query.order).filter((row) => queryMatcher(query)(row.entry));
  let sumCents = 0;
  for (const row of found) sumCents += signedAmount(row.entry);
  const balances = carriesBalances(query);
  const rows = found.slice(query.offset, query.offset + query.limit).map((row) => (balances ? row : { ...row, balanceCents: null }));
  return { rows, count: found.length, sumCents };
}
