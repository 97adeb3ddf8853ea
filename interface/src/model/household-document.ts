// The backup document's keys for the household beyond its plan and registers: recurring rules,
// reconciliations, statement imports with their log, statement copies, remembered layouts and
// the net-worth history. Each is optional, so documents written before they existed still read.
// Money is decimal units, as everywhere in the document; times and hashes are kept as stored.
import type { EntryType, Frequency } from './records';
import type {
  BatchStatus,
  EntryTrail,
  HouseholdRecords,
  LogRecord,
  StagedDisposition,
  StagedRecord,
} from './household-records';

export interface BackupRecurringRule {
  id?: string;
  accountId: string;
  desc: string;
  memo?: string;
  type: EntryType;
  amount: number;
  frequency: Frequency;
  anchorDay: number;
  nextDate: string;
  active: boolean;
  createdAt?: string;
}

export interface BackupReconciliation {
  id?: string;
  accountId: string;
  statementDate: string;
  statementBalance: number;
  reconciledAt: string;
}

export interface BackupStagedRow {
  id: string;
  sourceRow: number | null;
  rawRowSha256: string | null;
  date: string;
  desc: string;
  memo: string;
  type: EntryType;
  amount: number;
  importId: string;
  disposition: StagedDisposition;
  entryId: string | null;
  /**
   * The entry already in the register offered as the row's counterpart, why, and whether the
   * user kept the offer; left out for a row offered none (a backup written before reads so).
   */
  matchEntryId?: string;
  matchReason?: string;
  matchAccepted?: boolean;
  /** The matched entry as it stood before the commit updated it, the stored JSON text. */
  matchPrior?: string;
}

export interface BackupImportIssue {
  id: string;
  rowId: string | null;
  issueType: string;
  severity: 'blocker' | 'warning';
  detail: string;
  matchEntryId: string | null;
  matchScore: number | null;
  matchConfidence: string | null;
  resolution: 'open' | 'keep' | 'exclude';
  resolvedAt: string | null;
}

export interface BackupImportBatch {
  id: string;
  accountId: string;
  fileName: string;
  fileSha256: string;
  fileBytes: number;
  format: string;
  sourceLabel: string;
  status: BatchStatus;
  parsedCount: number;
  parsedSum: number;
  committedCount: number | null;
  skippedDupCount: number | null;
  excludedCount: number | null;
  createdAt: string;
  committedAt: string | null;
  rows: BackupStagedRow[];
  issues: BackupImportIssue[];
}

/** A link of the import log, carried exactly as stored so that its chain still verifies. */
export type BackupLogLink = LogRecord;

export interface BackupStatementCopy {
  batchId: string;
  fileName: string;
  contentBase64: string;
  createdAt: string;
}

export interface BackupStatementLayout {
  id: string;
  layoutSignature: string;
  name: string;
  mapping: string;
  createdAt: string;
}

export interface BackupNetWorthPoint {
  date: string;
  netWorth: number;
  recordedAt: string;
}

/** The optional keys, beside the plan, records and registers. */
export interface HouseholdKeys {
  recurringRules?: BackupRecurringRule[];
  reconciliations?: BackupReconciliation[];
  importBatches?: BackupImportBatch[];
  importLog?: BackupLogLink[];
  statementCopies?: BackupStatementCopy[];
  statementLayouts?: BackupStatementLayout[];
  netWorthHistory?: BackupNetWorthPoint[];
}

/** What an entry carries beyond today's keys: its statement id, when written and last edited. */
export interface BackupEntryTrail {
  importId?: string;
  createdAt?: string;
  modifiedAt?: string;
}

/** The trail keys of an entry; null values are left out, as the document leaves out what has no value. */
export function entryTrailKeys(trail: EntryTrail | undefined): BackupEntryTrail {
  if (!trail) return {};
  return {
    ...(trail.importId === null ? {} : { importId: trail.importId }),
    createdAt: trail.createdAt,
    ...(trail.modifiedAt === null ? {} : { modifiedAt: trail.modifiedAt }),
  };
}

const units = (cents: number): number => cents / 100;

/** A row's match keys, each left out where it holds nothing, so rows without a match stay small. */
function matchKeys(row: StagedRecord): Pick<BackupStagedRow, 'matchEntryId' | 'matchReason' | 'matchAccepted' | 'matchPrior'> {
  return {
    ...(row.matchTxnId === null ? {} : { matchEntryId: row.matchTxnId }),
    ...(row.matchReason === null ? {} : { matchReason: row.matchReason }),
    ...(row.matchAccepted ? { matchAccepted: true } : {}),
    ...(row.matchPrior === null ? {} : { matchPrior: row.matchPrior }),
  };
}

/** The household's records as the document's keys; a list the records lack is left out. */
export function householdKeys(records: HouseholdRecords): HouseholdKeys {
  const keys: HouseholdKeys = {};
  if (records.recurringRules) {
    keys.recurringRules = records.recurringRules.map((r) => ({
      id: r.id,
      accountId: r.accountId,
      desc: r.descr,
      memo: r.memo,
      type: r.type,
      amount: units(r.amountCents),
      frequency: r.frequency,
      anchorDay: r.anchorDay,
      nextDate: r.nextDate,
      active: r.active,
      createdAt: r.createdAt,
    }));
  }
  if (records.reconciliations) {
    keys.reconciliations = records.reconciliations.map((r) => ({
      id: r.id,
      accountId: r.accountId,
      statementDate: r.statementDate,
      statementBalance: units(r.statementBalanceCents),
      reconciledAt: r.reconciledAt,
    }));
  }
  if (records.importBatches) {
    keys.importBatches = records.importBatches.map(({ batch, rows, issues }) => ({
      id: batch.id,
      accountId: batch.accountId,
      fileName: batch.filename,
      fileSha256: batch.fileSha256,
      fileBytes: batch.fileBytes,
      format: batch.format,
      sourceLabel: batch.sourceLabel,
      status: batch.status,
      parsedCount: batch.parsedCount,
      parsedSum: units(batch.parsedSumCents),
      committedCount: batch.committedCount,
      skippedDupCount: batch.skippedDupCount,
      excludedCount: batch.excludedCount,
      createdAt: batch.createdAt,
      committedAt: batch.committedAt,
      rows: rows.map((row) => ({
        id: row.id,
        sourceRow: row.sourceRow,
        rawRowSha256: row.rawRowSha256,
        date: row.date,
        desc: row.descr,
        memo: row.memo,
        type: row.type,
        amount: units(row.amountCents),
        importId: row.importId,
        disposition: row.disposition,
        entryId: row.committedTxnId,
        ...matchKeys(row),
      })),
      issues: issues.map((issue) => ({
        id: issue.id,
        rowId: issue.stagedId,
        issueType: issue.issueType,
        severity: issue.severity,
        detail: issue.detail,
        matchEntryId: issue.matchTxnId,
        matchScore: issue.matchScore,
        matchConfidence: issue.matchConfidence,
        resolution: issue.resolution,
        resolvedAt: issue.resolvedAt,
      })),
    }));
  }
  if (records.importLog) keys.importLog = records.importLog.map((link) => ({ ...link }));
  if (records.statementCopies) {
    keys.statementCopies = records.statementCopies.map((copy) => ({
      batchId: copy.batchId,
      fileName: copy.filename,
      contentBase64: copy.contentB64,
      createdAt: copy.createdAt,
    }));
  }
  if (records.statementLayouts) {
    keys.statementLayouts = records.statementLayouts.map((layout) => ({
      id: layout.id,
      layoutSignature: layout.headerSig,
      name: layout.name,
      mapping: layout.config,
      createdAt: layout.createdAt,
    }));
  }
  if (records.netWorthHistory) {
    keys.netWorthHistory = records.netWorthHistory.map((point) => ({
      date: point.date,
      netWorth: units(point.netWorthCents),
      recordedAt: point.createdAt,
    }));
  }
  return keys;
}
