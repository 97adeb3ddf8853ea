// What a page asks of one account's register: the entries found by a search, a date range and a
// cleared state, in an order, a page of them at a time; the Store and the preview store answer it.
import type { BankTransaction } from './records';

export type ClearedFilter = 'all' | 'cleared' | 'uncleared';
export type RegisterOrder = 'newest' | 'oldest' | 'description' | 'largest' | 'smallest';

export interface RegisterQuery {
  /** Lower-cased words looked for in the description and the memo; empty for none. */
  words: string;
  /** An amount typed into the search, in cents: entries of it are found too, whatever their sign. */
  amountCents: number | null;
  /** Inclusive YYYY-MM-DD bounds; empty for none. */
  from: string;
  to: string;
  cleared: ClearedFilter;
  order: RegisterOrder;
  offset: number;
  limit: number;
}

/** One page of the register as asked for, with what the whole query finds. */
export interface RegisterPage {
  /** Each row's running balance where `carriesBalances` holds, else null. */
  rows: { entry: BankTransaction; balanceCents: number | null }[];
  /** How many entries the query finds, and their signed sum, over every page. */
  count: number;
  sumCents: number;
}

/** True when a page's rows follow the register's date order over every entry, so running balances mean something. */
export function carriesBalances(query: RegisterQuery): boolean {
  const unfiltered = query.words === '' && query.amountCents === null && query.from === '' && query.to === '' && query.cleared === 'all';
  return unfiltered && (query.order === 'newest' || query.order === 'oldest');
}
