// What the statement-import operations take and return.
import type { ColumnMapping } from '../../statements/column-mapping';
import type { BatchRecord, BatchStatus } from '../../model/household-records';
import type { DateOrder, StatementFormat } from '../../statements/types';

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

export interface CommitResult {
  committed: number;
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
}
