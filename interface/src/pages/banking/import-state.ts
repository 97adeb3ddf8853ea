// What the import part of the Banking page holds during one visit: the batch under review and
// its issues, the account's import history, an open rollback choice, the last outcome, and
// the step running now. Nothing of it outlives the page; a staged batch waits in the history.
import type { Status } from '../../app/widgets';
import type {
  ImportBatchSummary,
  ImportIssue,
  ModifiedRow,
  StagedPage,
  StageResult,
} from '../../store/import/pipeline';
import type { DateOrder, StatementBalance, StatementFormat } from '../../statements/types';
import type { MappingDraft } from './mapping-draft';

/** The batch under review: just staged, or reopened from the history. */
export interface Review {
  batchId: string;
  format: StatementFormat;
  parsedCount: number;
  parsedSumCents: number;
  autoDupCount: number;
  /** Known for a batch reopened from the history. */
  openIssueCount?: number;
  /** Known only for a batch staged in this visit. */
  dateOrder?: DateOrder;
  /** Known only for a batch staged in this visit: the balance before the file's first entry. */
  suggestedOpeningCents?: number;
  /** The remembered layout the file was read with, when its header was not recognised. */
  layoutName?: string;
  /** Known only for a batch staged in this visit: rows offered as an entry already in the register. */
  matchCount?: number;
  /** Known only for a batch staged in this visit: the balance the statement closes on. */
  closingBalance?: StatementBalance;
}

/** The page of the batch's rows shown in the review, and where it starts. */
export interface RowsView {
  offset: number;
  page: StagedPage;
}

/** A committed batch whose entries were partly edited by hand, waiting for the user's choice. */
export interface RollbackChoice {
  batchId: string;
  filename: string;
  totalCommitted: number;
  modifiedRows: ModifiedRow[];
}

/** The step running now; while one runs no other may start. */
export type Work =
  | { kind: 'reading'; fileName: string }
  | { kind: 'opening' }
  | { kind: 'acknowledging'; issueId: string }
  | { kind: 'paging' }
  | { kind: 'deciding'; rowId: string }
  | { kind: 'committing' }
  | { kind: 'asking' }
  | { kind: 'discarding' }
  | { kind: 'remembering' }
  | { kind: 'rolling-back'; batchId: string; fileName: string };

export interface ImportState {
  review: Review | null;
  /** The column mapping being chosen for a CSV whose header was not recognised (shown instead of a review). */
  mapping: MappingDraft | null;
  issues: ImportIssue[];
  /** The rows of the batch under review, a page at a time. */
  rows: RowsView | null;
  /** Whether matched entries take the statement's description as their memo at the commit. */
  memoFromStatement: boolean;
  /** After a commit of a statement that states its closing balance: the offer to reconcile to it. */
  reconcileOffer: StatementBalance | null;
  history: ImportBatchSummary[];
  rollback: RollbackChoice | null;
  /** The outcome of the last step, shown in the import or review card. */
  status: Status | null;
  /** The hint to name the account after the statement's account number. */
  tip: string | null;
  work: Work | null;
}

export const INITIAL_IMPORT_STATE: ImportState = {
  review: null,
  mapping: null,
  issues: [],
  rows: null,
  memoFromStatement: false,
  reconcileOffer: null,
  history: [],
  rollback: null,
  status: null,
  tip: null,
  work: null,
};

/** The review of a batch staged in this visit, with everything the parse learned. */
export function reviewFromStage(result: StageResult, layoutName?: string): Review {
  const review: Review = {
    batchId: result.batchId,
    format: result.format,
    parsedCount: result.parsedCount,
    parsedSumCents: result.parsedSumCents,
    autoDupCount: result.autoDupCount,
    matchCount: result.matchCount,
  };
  if (result.dateOrder !== undefined) review.dateOrder = result.dateOrder;
  if (result.suggestedOpeningCents !== undefined) review.suggestedOpeningCents = result.suggestedOpeningCents;
  if (result.closingBalance !== undefined) review.closingBalance = result.closingBalance;
  if (layoutName !== undefined) review.layoutName = layoutName;
  return review;
}

/**
 * The review of a batch reopened from the history. The history does not keep the parse's date
 * order or starting balance, and its duplicates are only counted at the commit.
 */
export function reviewFromBatch(batch: ImportBatchSummary): Review {
  return {
    batchId: batch.id,
    format: batch.format,
    parsedCount: batch.parsedCount,
    parsedSumCents: batch.parsedSumCents,
    autoDupCount: 0,
    openIssueCount: batch.openIssueCount,
  };
}

/** True while any issue of the batch under review waits for acknowledgement. */
export function hasOpenIssues(issues: readonly ImportIssue[]): boolean {
  return issues.some((issue) => issue.resolution === 'open');
}
