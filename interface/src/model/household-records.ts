// The records of a household beyond its plan and registers, in the shapes the database keeps
// them (camelCase columns, integer cents): what a backup carries so that a restore is exact.
import type { LogLink } from './import-log-chain';
import type { EntryType, Frequency, Reconciliation, RecurringRule } from './records';

/** A recurring rule with the time it was first written. */
export interface RuleRecord extends RecurringRule {
  createdAt: string;
}

export type BatchStatus = 'staged' | 'committed' | 'discarded' | 'rolled_back';

/** One imported statement file (a row of import_batch). */
export interface BatchRecord {
  id: string;
  accountId: string;
  filename: string;
  fileSha256: string;
  fileBytes: number;
  format: string;
  sourceLabel: string;
  status: BatchStatus;
  parsedCount: number;
  parsedSumCents: number;
  committedCount: number | null;
  skippedDupCount: number | null;
  excludedCount: number | null;
  createdAt: string;
  committedAt: string | null;
}

export type StagedDisposition = 'include' | 'exclude' | 'auto_dup';

/** One statement entry of a batch and the register entry it became (a row of staged_transaction). */
export interface StagedRecord {
  id: string;
  batchId: string;
  sourceRow: number | null;
  rawRowSha256: string | null;
  date: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountCents: number;
  importId: string;
  disposition: StagedDisposition;
  committedTxnId: string | null;
  /** The entry already in the register offered as this row's counterpart, and why. */
  matchTxnId: string | null;
  matchReason: string | null;
  /** Whether the user kept the offer. */
  matchAccepted: boolean;
  /** The matched entry as it stood before the commit updated it: a `MatchPrior` as JSON text. */
  matchPrior: string | null;
}

/** Something the review found in a batch (a row of import_issue). */
export interface IssueRecord {
  id: string;
  batchId: string;
  stagedId: string | null;
  issueType: string;
  severity: 'blocker' | 'warning';
  detail: string;
  matchTxnId: string | null;
  matchScore: number | null;
  matchConfidence: string | null;
  resolution: 'open' | 'keep' | 'exclude';
  resolvedAt: string | null;
}

/** One link of the import log, numbered as stored. */
export interface LogRecord extends LogLink {
  seq: number;
}

/** The statement text kept with a batch, as Base64 of its UTF-8 bytes. */
export interface EvidenceRecord {
  batchId: string;
  filename: string;
  contentB64: string;
  createdAt: string;
}

/** A remembered statement layout, its column mapping as the stored JSON text. */
export interface LayoutRecord {
  id: string;
  headerSig: string;
  name: string;
  config: string;
  createdAt: string;
}

/** A day's net worth and when it was last recorded. */
export interface SnapshotRecord {
  date: string;
  netWorthCents: number;
  createdAt: string;
}

/** When a register entry was written and last edited, and the statement id it came with. */
export interface EntryTrail {
  importId: string | null;
  createdAt: string;
  modifiedAt: string | null;
}

/**
 * Everything a backup may carry beyond the plan and the registers. A list that is absent was not
 * in the backup: the restore then keeps to what it did before these records were carried.
 */
export interface HouseholdRecords {
  recurringRules?: RuleRecord[];
  reconciliations?: Reconciliation[];
  importBatches?: { batch: BatchRecord; rows: StagedRecord[]; issues: IssueRecord[] }[];
  importLog?: LogRecord[];
  statementCopies?: EvidenceRecord[];
  statementLayouts?: LayoutRecord[];
  netWorthHistory?: SnapshotRecord[];
}

export const FREQUENCIES: readonly Frequency[] = ['weekly', 'biweekly', 'monthly', 'yearly'];
export const BATCH_STATUSES: readonly BatchStatus[] = ['staged', 'committed', 'discarded', 'rolled_back'];

/** What the database holds beyond the loaded snapshot, for a backup to carry. */
export interface HouseholdTrail {
  records: HouseholdRecords;
  /** When each bank account was created, by id. */
  accountsCreatedAt: Record<string, string>;
  /** Each register entry's statement id and times, by entry id. */
  entryTrails: Record<string, EntryTrail>;
}
