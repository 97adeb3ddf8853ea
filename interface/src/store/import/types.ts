// What the statement-import operations take and return.
import type { ColumnMapping } from '../../statements/column-mapping';
import type { BatchRecord, BatchStatus } from '../../model/household-records';
import type { EntryType } from '../../model/records';
import type { DateOrder, StatementBalance, StatementFormat } from '../../statements/types';
import type { Disposition } from './rules';

export type { BatchStatus };
export type IssueResolution = 'keep' | 'exclude';
/** "check" only reports; "keep-edited" spares entries edited since the commit; others delete all. */
export type RollbackMode = 'check' | 'keep-edited' | 'everything';

export interface StageInput {
  accountId: string;
  filename: string;
  text: string;
  preferDayFirst?: boolean;
  sourceLabel?: string;
  /** A CSV whose header was not recognised, read with the columns the user gave it. */
  mapping?: ColumnMapping;
  /**
   * The file's text as the import read it before files not in UTF-8 were decoded by their code
   * page, when that differs from `text`: rows imported then are in the register under the
   * import ids this text gives them.
   */
  priorText?: string;
}

export interface StageResult {
  batchId: string;
  format: StatementFormat;
  parsedCount: number;
  parsedSumCents: number;
  autoDupCount: number;
  issueCount: number;
  suggestedOpeningCents?: number;
  accountIdHint?: string;
  dateOrder?: DateOrder;
  /** Rows offered as the statement side of an entry already in the register. */
  matchCount: number;
  /** The balance the statement closes on, and its date, when the file says so. */
  closingBalance?: StatementBalance;
}

/** A batch as the import history lists it: the stored row (without the file's size) and its open issues. */
export interface ImportBatchSummary extends Omit<BatchRecord, 'fileBytes' | 'format'> {
  format: StatementFormat;
  openIssueCount: number;
}

export interface ImportIssue {
  id: string;
  batchId: string;
  stagedId: string | null;
  issueType: 'bad_date' | 'bad_amount' | 'sum_mismatch';
  severity: 'blocker' | 'warning';
  detail: string;
  resolution: 'open' | IssueResolution;
}

/** What the user chose for the whole commit. */
export interface CommitOptions {
  /** Matched entries take the statement's description as their memo. */
  memoFromStatement?: boolean;
}

export interface CommitResult {
  committed: number;
  /** Rows that updated the entry they were matched to instead of adding one. */
  matched: number;
  skippedDup: number;
  excluded: number;
  committedSumCents: number;
}

/** An imported entry edited by hand since its commit. */
export interface ModifiedRow {
  id: string;
  date: string;
  descr: string;
  amountCents: number;
}

export interface RollbackCheck {
  totalCommitted: number;
  modifiedRows: ModifiedRow[];
}

export interface RollbackResult {
  deleted: number;
  kept: number;
  /** Entries a matched row had updated, put back as they were before the commit. */
  restored: number;
}

/** A staged row as the review lists it. */
export interface StagedRowView {
  id: string;
  date: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountCents: number;
  disposition: Disposition;
  /** The entry already in the register offered as this row's counterpart, if any. */
  match: { txnId: string; reason: string; accepted: boolean } | null;
}

/** Counts and sums of a batch's rows by what the commit will do with them. */
export interface StagedTotals {
  /** Rows to add as new entries, and their signed sum. */
  toAdd: number;
  toAddCents: number;
  /** Rows that will update the entry they are matched to. */
  toMatch: number;
  /** Rows offered a match the user refused: added as new entries (counted in `toAdd` too). */
  refusedMatches: number;
  duplicates: number;
  excluded: number;
}

/** One page of a batch's rows, sorted by date, with the totals of all of them. */
export interface StagedPage {
  total: number;
  rows: StagedRowView[];
  totals: StagedTotals;
}

/** A user's decision on one staged row. */
export type RowDecision = 'include' | 'exclude' | 'accept-match' | 'refuse-match';
