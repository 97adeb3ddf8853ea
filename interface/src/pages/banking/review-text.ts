// The wording of the import review: each staged row's disposition and marks, the totals line
// that follows the user's decisions, the pager, issues grouped by kind, and the offer to
// reconcile to the statement's closing balance. Money is integer cents in the page's currency.
import type { ImportIssue, StagedRowView, StagedTotals } from '../../store/import/pipeline';
import type { StatementBalance } from '../../statements/types';
import { datedText, formatCents, formatSignedCents } from './banking-text';
import type { DateFlag } from './review-figures';

const COUNT = new Intl.NumberFormat('en-US');

/** "1,204". */
export function countText(count: number): string {
  return COUNT.format(count);
}

/** What the commit will do with a row, in the review's column. */
export function dispositionText(row: StagedRowView): string {
  if (row.disposition === 'auto_dup') return 'Already in the register (skipped)';
  if (row.disposition === 'exclude') return 'Excluded';
  if (row.match?.accepted) return 'Possible match — will update the entry';
  return row.match ? 'New (match refused)' : 'New';
}

/** The row's mark for a date that looks wrong, or null. */
export function dateFlagText(flag: DateFlag): string | null {
  switch (flag) {
    case 'future':
      return 'more than a year ahead of today — check the date';
    case 'ancient':
      return "decades before this account's other entries — check the date";
    default:
      return null;
  }
}

/** "transfer to Savings" / "transfer from Checking". */
export function transferText(direction: 'to' | 'from', accountName: string): string {
  return `transfer ${direction} ${accountName}`;
}

/**
 * "3 to add (net −$710.50) · 1 matched to entries already in your register · 2 already in your
 * register (skipped) · 1 excluded"; parts with nothing to count are left out, but never the first.
 */
export function totalsText(totals: StagedTotals, currency: string): string {
  const parts = [`${countText(totals.toAdd)} to add (net ${formatSignedCents(totals.toAddCents, currency)})`];
  if (totals.toMatch > 0) parts.push(`${countText(totals.toMatch)} matched to entries already in your register`);
  if (totals.duplicates > 0) parts.push(`${countText(totals.duplicates)} already in your register (skipped)`);
  if (totals.excluded > 0) parts.push(`${countText(totals.excluded)} excluded`);
  return parts.join(' · ');
}

/** "Rows 13–24 of 10,000, by date". */
export function rowsRangeText(offset: number, shown: number, total: number): string {
  if (total === 0) return 'No rows';
  return `Rows ${countText(offset + 1)}–${countText(offset + shown)} of ${countText(total)}, by date`;
}

/** The row's date with its year, and its amount signed. */
export function stagedRowCells(row: StagedRowView, currency: string): { date: string; amount: string } {
  const signed = row.type === 'debit' ? -row.amountCents : row.amountCents;
  return { date: datedText(row.date), amount: formatSignedCents(signed, currency) };
}

const ISSUE_KIND: Record<ImportIssue['issueType'], string> = {
  bad_date: 'unusable date',
  bad_amount: 'unusable amount',
  sum_mismatch: 'the entries written did not add up',
};

/** "1,204 rows: unusable date" / "1 row: unusable amount". */
export function issueGroupText(issueType: ImportIssue['issueType'], count: number): string {
  const kind = Object.hasOwn(ISSUE_KIND, issueType) ? ISSUE_KIND[issueType] : issueType;
  return `${countText(count)} ${count === 1 ? 'row' : 'rows'}: ${kind}`;
}

/** "and 1,201 more" under a group's first examples, or null when every issue is shown. */
export function moreIssuesText(total: number, shown: number): string | null {
  return total > shown ? `and ${countText(total - shown)} more` : null;
}

/** The offer after a commit: "Reconcile to the statement's closing balance $1,234.50 on Mar 31, 2026". */
export function reconcileOfferText(balance: StatementBalance, currency: string): string {
  return `Reconcile to the statement's closing balance ${formatCents(balance.balanceCents, currency)} on ${datedText(balance.date)}`;
}

export const MEMO_FROM_STATEMENT = "Matched entries take the statement's description as their memo";
export const MATCHES_NOTE =
  'A possible match updates the entry already in your register (clears it and marks it imported) instead of adding a second one. Untick “Match” to add the row as its own entry.';
