// What the register shows: the account's rows found by a search over description, memo and
// amount, within a date range and a cleared state, in the chosen order; with the count and the
// signed sum of what is shown. Pure, over the rows already carrying their running balances (the
// orders and the test of an entry are the register's own, `engine/register-rows.ts`).
import { readAmount, type AmountStyle } from '../../../engine/amount-text';
import type { BankTransaction } from '../../../model/records';
import { signedAmount } from '../../../model/signed-amount';
import { toCents } from '../../../model/to-cents';
import type { ClearedFilter, RegisterOrder } from '../../../model/register-query';
import { queryMatcher, type RegisterRow } from '../../../engine/register-rows';

export type { ClearedFilter, RegisterOrder };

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

/** The query's words and amount as typed into the search: "54.20" also finds entries of that amount. */
export function searchQuery(search: string, style: AmountStyle): { words: string; amountCents: number | null } {
  const words = search.trim().toLowerCase();
  const typedAmount = words === '' ? null : readAmount(words, style);
  return { words, amountCents: typedAmount === null ? null : Math.abs(toCents(typedAmount)) };
}

/** A test of one entry against the view's search, dates and cleared state. */
export function entryMatcher(view: RegisterView, style: AmountStyle): (entry: BankTransaction) => boolean {
  return queryMatcher({ ...searchQuery(view.search, style), from: view.from, to: view.to, cleared: view.cleared });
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
