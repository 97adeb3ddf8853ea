// The register's wording: its heading, what it says when empty or when nothing matches, the
// count and sum of what is shown, and the paging line.
import { entriesWord, formatSignedCents } from '../banking-text';

export const NO_ENTRIES = 'No transactions yet — add your first entry above.';
export const READING_PAGE = 'Reading the register…';
export const NO_MATCHES = 'No entries match — clear the search or the filters to see them all.';

/** The register card's heading. */
export function registerHeading(accountName: string): string {
  return `Register — ${accountName}`;
}

/** Beside the search: "3 entries · −$12.50", the signed sum of what is shown. */
export function shownSummary(count: number, sumCents: number, currency: string): string {
  return `${count.toLocaleString('en-US')} ${entriesWord(count)} · ${formatSignedCents(sumCents, currency)}`;
}

/** Under a long list: "Showing the newest 100 of 20,000 entries" (or "the first" in any other order). */
export function pagingText(shown: number, total: number, newestFirst: boolean): string {
  return `Showing the ${newestFirst ? 'newest' : 'first'} ${shown.toLocaleString('en-US')} of ${total.toLocaleString('en-US')} entries`;
}
