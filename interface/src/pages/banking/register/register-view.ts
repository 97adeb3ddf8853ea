// What the register shows as the user chose it: a search over description, memo and amount, a
// date range, a cleared state and an order; and the query the Store is asked for it, which
// finds, orders and sums in the database (the preview answers it in `engine/register-rows.ts`).
import { readAmount, type AmountStyle } from '../../../engine/amount-text';
import { toCents } from '../../../model/to-cents';
import type { ClearedFilter, RegisterOrder, RegisterQuery } from '../../../model/register-query';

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

/** What the Store is asked for the view: its first `limit` rows. */
export function viewQuery(view: RegisterView, style: AmountStyle, limit: number): RegisterQuery {
  return { ...searchQuery(view.search, style), from: view.from, to: view.to, cleared: view.cleared, order: view.order, offset: 0, limit };
}
