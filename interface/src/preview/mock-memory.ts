// What the browser preview keeps in memory in place of the database tables.
import type { PlanDocument } from '../model/plan-document';
import type {
  BankAccount,
  BankTransaction,
  CustomAccount,
  Goal,
  NetWorthSnapshot,
  OneTimeEvent,
  Reconciliation,
  RecurringRule,
  StockLot,
} from '../model/records';
import type { ImportLogEvent } from '../store/import/log';
import type { ImportBatchSummary, ImportIssue } from '../store/import/pipeline';
import type { MatchPrior } from '../model/match-prior';
import type { Disposition } from '../store/import/rules';
import type { StoredProfile } from '../store/mapping-profiles';
import type { StatementEntry } from '../statements';

/** One statement entry waiting in a batch, and the register entry it became, if any. */
export interface StagedRow extends Omit<StatementEntry, 'sourceRow' | 'rawText'> {
  id: string;
  disposition: Disposition;
  committedTxnId: string | null;
  /** The entry already in the register offered as this row's counterpart. */
  match: { txnId: string; reason: string; accepted: boolean } | null;
  /** The matched entry as it stood before the commit updated it. */
  matchPrior: MatchPrior | null;
}

export interface Evidence {
  filename: string;
  contentBase64: string;
  at: string;
}

export interface LogEntry {
  at: string;
  event: ImportLogEvent;
  batchId: string | null;
  detail: string;
  prevHash: string;
  thisHash: string;
}

export interface MockMemory {
  doc: PlanDocument | null;
  accounts: BankAccount[];
  txns: Record<string, BankTransaction[]>;
  stocks: StockLot[];
  goals: Goal[];
  customs: CustomAccount[];
  events: OneTimeEvent[];
  recons: Reconciliation[];
  snapshots: NetWorthSnapshot[];
  recurring: RecurringRule[];
  /** Newest first. */
  batches: ImportBatchSummary[];
  staged: Map<string, StagedRow[]>;
  issues: ImportIssue[];
  evidence: Map<string, Evidence>;
  log: LogEntry[];
  /** Register entry id to the time of its last edit. */
  modified: Map<string, string>;
  /** Remembered CSV layouts, their mappings kept as the JSON the database would hold. */
  profiles: StoredProfile[];
}

/** Empty memory, before the sample household is imported. */
export function emptyMemory(): MockMemory {
  return {
    doc: null,
    accounts: [],
    txns: {},
    stocks: [],
    goals: [],
    customs: [],
    events: [],
    recons: [],
    snapshots: [],
    recurring: [],
    batches: [],
    staged: new Map(),
    issues: [],
    evidence: new Map(),
    log: [],
    modified: new Map(),
    profiles: [],
  };
}
