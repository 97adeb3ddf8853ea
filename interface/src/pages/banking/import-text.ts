// The wording of statement import on the Banking page: the review's summary line, the outcome
// of a commit, discard or rollback, the history's status and entry columns, and the line shown
// while an import step runs. Money is integer cents written in the page's currency.
import { busyStatus, type Status } from '../../app/widgets';
import type { BatchStatus, CommitResult, ImportBatchSummary, RollbackResult } from '../../store/import/pipeline';
import type { DateOrder } from '../../statements/types';
import { entriesWord, formatCents, formatSignedCents } from './banking-text';
import type { Review, Work } from './import-state';

export const IMPORT_NOTE =
  "Download OFX, QFX, QIF, CSV, MT940 or CAMT (ISO 20022) from your bank's website and drop it here. Nothing touches your register until you review the batch and commit it — and a committed import can be rolled back. Re-importing the same file never duplicates. Credit card? Add it as its own account and import its statement; your payments to it pair up as transfers automatically, so nothing counts twice.";
/** What the file chooser offers. */
export const STATEMENT_ACCEPT = '.ofx,.qfx,.qif,.csv,text/csv,.sta,.mt940,.940,.xml,.txt';
export const READ_FAILED = 'Could not read that file: ';
/** A statement read but not kept: the data, not the file, failed. */
export const STAGE_FAILED = 'The statement was not staged: ';
export const COMMIT_FAILED = 'Commit failed: ';
export const DISCARD_FAILED = 'Discard failed: ';
export const ROLLBACK_FAILED = 'Rollback failed: ';
export const ACKNOWLEDGE_FAILED = 'Could not acknowledge that row: ';
export const HISTORY_FAILED = 'Could not load the import history: ';
export const OPEN_FAILED = 'Could not open that batch: ';
export const DECIDE_FAILED = 'Could not change that row: ';
export const ACKNOWLEDGE_HINT =
  'Acknowledge the unreadable rows above to enable commit — they will NOT be imported, so check the file if any of them look like real transactions.';
export const DISCARD_QUESTION = 'Discard this staged import? The file was never applied to your register.';
export const DISCARDED = 'Import discarded — nothing was changed.';

/** Account names that are still the defaults, worth a hint from the statement. */
const PLACEHOLDER_NAMES = new Set(['Checking', 'Savings', 'New account']);

/** How the review and the mapping name a date order. */
export const DATE_ORDER_TEXT: Record<DateOrder, string> = { dmy: 'day/month/year', mdy: 'month/day/year' };

const STATUS_TEXT: Record<BatchStatus, string> = {
  staged: 'Awaiting review',
  committed: 'Committed',
  discarded: 'Discarded',
  rolled_back: 'Rolled back',
};

/** The review's muted line in three parts, the middle one (the date order) shown in bold. */
export interface SummaryParts {
  lead: string;
  dateOrder: string | null;
  tail: string;
}

/** "Parsed 2 entries · CSV · net −$12.00 · dates read as " + "day/month/year" + ". Nothing is applied until you commit." */
export function reviewSummary(review: Review, currency: string): SummaryParts {
  let lead = `Parsed ${review.parsedCount} ${entriesWord(review.parsedCount)} · ${review.format.toUpperCase()}`;
  lead += ` · net ${formatSignedCents(review.parsedSumCents, currency)}`;
  const dateOrder = review.dateOrder ? DATE_ORDER_TEXT[review.dateOrder] : null;
  if (dateOrder) lead += ' · dates read as ';
  let tail = '';
  if (review.autoDupCount !== 0) tail += ` · ${review.autoDupCount} already in your register (will be skipped)`;
  return { lead, dateOrder, tail: `${tail}. Nothing is applied until you commit.` };
}

/** "Committed 3 entries (+$1,204.50), matched 1 to an entry already in your register, skipped 2 already imported, excluded 1." */
export function commitMessage(result: CommitResult, currency: string): string {
  let text = `Committed ${result.committed} ${entriesWord(result.committed)} (${formatSignedCents(result.committedSumCents, currency)})`;
  if (result.matched !== 0) {
    text += `, matched ${result.matched} to ${result.matched === 1 ? 'an entry' : 'entries'} already in your register`;
  }
  if (result.skippedDup !== 0) text += `, skipped ${result.skippedDup} already imported`;
  if (result.excluded !== 0) text += `, excluded ${result.excluded}`;
  return `${text}.`;
}

/** The offer to take the statement's starting balance as the account's opening balance. */
export function openingBalanceQuestion(cents: number, currency: string): string {
  const money = formatCents(cents, currency);
  return `This file shows the account held ${money} before its first entry. Set that as the opening balance so your register matches the bank?`;
}

/** Appended to the commit message once the opening balance is set (with its leading space). */
export function openingBalanceSetText(cents: number, currency: string): string {
  return ` Opening balance set to ${formatCents(cents, currency)}.`;
}

/** The naming tip for an account still called by a default name, or null. */
export function accountNameTip(hint: string | undefined, accountName: string): string | null {
  if (!hint || !PLACEHOLDER_NAMES.has(accountName)) return null;
  return `Tip: this looks like account ${hint} — give it a name above.`;
}

/** The question before a rollback that touches no edited entry. */
export function rollbackQuestion(total: number, filename: string): string {
  return `Remove all ${total} ${entriesWord(total)} imported from "${filename}"? Your register returns to how it was before this import.`;
}

/** ", 1 matched entry put back as it was" after a rollback that restored some, else empty. */
function restoredText(restored: number): string {
  if (restored === 0) return '';
  return `, ${restored} matched ${restored === 1 ? 'entry' : 'entries'} put back as ${restored === 1 ? 'it was' : 'they were'}`;
}

/** The outcome of a plain rollback: "Rolled back 4 entries from may.csv." */
export function rolledBackFromFile(result: RollbackResult, filename: string): string {
  return `Rolled back ${result.deleted} ${entriesWord(result.deleted)} from ${filename}${restoredText(result.restored)}.`;
}

/** The outcome of a choice in the rollback card: "Rolled back 3 entries, kept 1 you had edited." */
export function rolledBackChoice(result: RollbackResult): string {
  const text = `Rolled back ${result.deleted} ${entriesWord(result.deleted)}${restoredText(result.restored)}`;
  return result.kept !== 0 ? `${text}, kept ${result.kept} you had edited.` : `${text}.`;
}

/** The rollback card's explanation: "1 of 4 imported entries were changed by hand after the import. …" */
export function rollbackIntro(modified: number, total: number): string {
  return `${modified} of ${total} imported entries were changed by hand after the import. Choose what happens to them:`;
}

/** The history's status column; a status this version does not know is shown as stored. */
export function batchStatusText(status: string): string {
  return Object.hasOwn(STATUS_TEXT, status) ? STATUS_TEXT[status as BatchStatus] : status;
}

/** The muted addition to a staged batch's status while it has open issues, else empty. */
export function openIssuesText(batch: ImportBatchSummary): string {
  return batch.status === 'staged' && batch.openIssueCount > 0 ? ` · ${batch.openIssueCount} to review` : '';
}

/** The history's entries column: committed "12 (+3 dup)" or "12", any other status its parsed count. */
export function batchEntriesText(batch: ImportBatchSummary): string {
  if (batch.status !== 'committed') return String(batch.parsedCount);
  const committed = batch.committedCount ?? 0;
  const skipped = batch.skippedDupCount ?? 0;
  return skipped !== 0 ? `${committed} (+${skipped} dup)` : String(committed);
}

/** After a drop of several files, which one was read and that the rest were not. */
export function otherFilesNotRead(readName: string, others: number): string {
  const rest = others === 1 ? '1 other file was' : `${others} other files were`;
  return `Only ${readName} was read; ${rest} not read. Drop one statement at a time.`;
}

/** The line shown while an import step runs, or null for a step too quick to announce. */
export function workText(work: Work): string | null {
  switch (work.kind) {
    case 'reading':
      return `Reading ${work.fileName}…`;
    case 'committing':
      return 'Committing…';
    case 'discarding':
      return 'Discarding…';
    case 'rolling-back':
      return `Rolling back ${work.fileName}…`;
    default:
      return null;
  }
}

/** What the card's status line shows: the running step when it has words, else the last outcome. */
export function shownStatus(work: Work | null, status: Status | null): Status | null {
  const running = work && workText(work);
  return running ? busyStatus(running) : status;
}
