// Figures of the import review: which staged dates look wrong, which rows are one side of a
// transfer between the household's accounts, where the pager stands, and the issues by kind.
import type { BankTransaction } from '../../model/records';
import { findTransfer, transferIndex, type TransferIndex } from '../../store/import/matching';
import type { ImportIssue, StagedRowView } from '../../store/import/pipeline';

/** Rows of a batch drawn at once: enough to read, never a whole 10,000-row file. */
export const REVIEW_PAGE_ROWS = 12;
/** Issues of one kind shown as examples under the group's line. */
export const ISSUE_EXAMPLES = 3;
/** "Decades before": how many years before the account's earliest entry a date starts to look wrong. */
export const ANCIENT_YEARS = 20;

/** A date that looks wrong: a year or more ahead of today, or decades before the account's entries. */
export type DateFlag = 'future' | 'ancient' | null;

/** The same calendar day `years` later (earlier when negative), as text. */
function yearsFrom(date: string, years: number): string {
  const year = Number(date.slice(0, 4)) + years;
  return `${String(year).padStart(4, '0')}${date.slice(4)}`;
}

/** Whether a staged date looks wrong against today and the account's earliest other entry. */
export function dateFlag(date: string, today: string, earliestEntry: string | null): DateFlag {
  if (date > yearsFrom(today, 1)) return 'future';
  if (earliestEntry !== null && date < yearsFrom(earliestEntry, -ANCIENT_YEARS)) return 'ancient';
  return null;
}

/** The earliest date among entries, or null for none. */
export function earliestDate(entries: readonly BankTransaction[]): string | null {
  let earliest: string | null = null;
  for (const entry of entries) if (earliest === null || entry.date < earliest) earliest = entry.date;
  return earliest;
}

/** The household's entries indexed for finding the other side of a transfer. */
export function householdTransfers(txns: Readonly<Record<string, readonly BankTransaction[]>>): TransferIndex {
  return transferIndex(Object.values(txns).flat());
}

/** The other account of a transfer this row is one side of, by name, or null. */
export function transferOf(
  row: StagedRowView,
  accountId: string,
  index: TransferIndex,
  accountNames: ReadonlyMap<string, string>,
): { direction: 'to' | 'from'; accountName: string } | null {
  const found = findTransfer(row, accountId, index);
  const name = found ? accountNames.get(found.accountId) : undefined;
  return found && name !== undefined ? { direction: found.direction, accountName: name } : null;
}

/** The offset of the pager's pages: first, previous, next and last (null where there is none). */
export function pagerOffsets(offset: number, total: number, size = REVIEW_PAGE_ROWS) {
  const last = Math.max(0, Math.floor((total - 1) / size) * size);
  return {
    first: offset > 0 ? 0 : null,
    previous: offset > 0 ? Math.max(0, offset - size) : null,
    next: offset + size < total ? offset + size : null,
    last: offset < last ? last : null,
  };
}

/** A kind of issue in a batch: how many, how many still open, and the first few to show. */
export interface IssueGroup {
  issueType: ImportIssue['issueType'];
  total: number;
  open: number;
  examples: ImportIssue[];
}

/** The batch's issues grouped by kind, in the order each kind first appears. */
export function issueGroups(issues: readonly ImportIssue[], examples = ISSUE_EXAMPLES): IssueGroup[] {
  const groups = new Map<ImportIssue['issueType'], IssueGroup>();
  for (const issue of issues) {
    let group = groups.get(issue.issueType);
    if (!group) groups.set(issue.issueType, (group = { issueType: issue.issueType, total: 0, open: 0, examples: [] }));
    group.total++;
    if (issue.resolution === 'open') group.open++;
    if (group.examples.length < examples) group.examples.push(issue);
  }
  return [...groups.values()];
}
