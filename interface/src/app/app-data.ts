// The loaded snapshot every page reads, and the `app` object every page receives.
import type { SimulationResult } from '../engine/monte-carlo';
import type { ProjectionRow } from '../engine/projection';
import type { BackupDocument } from '../model/backup-document';
import type { PlanDocument, PlanInput } from '../model/plan-document';
import type { BankAccountPatch, NewReconciliation, TransactionPatch } from '../model/record-inputs';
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
import type { IssueResolution, RollbackMode } from '../store/data-client';
import type {
  CommitResult,
  ImportBatchSummary,
  ImportIssue,
  RollbackCheck,
  RollbackResult,
  StageResult,
} from '../store/import/pipeline';
import type { MappingProfile, NewMappingProfile } from '../store/mapping-profiles';
import type { ColumnMapping } from '../store/statements/column-mapping';

/** Everything loaded from the backend; replaced whole on every change, never edited in place. */
export interface AppData {
  doc: PlanDocument;
  bankAccounts: BankAccount[];
  txns: Record<string, BankTransaction[]>;
  stocks: StockLot[];
  goals: Goal[];
  customs: CustomAccount[];
  events: OneTimeEvent[];
  snapshots: NetWorthSnapshot[];
  /** What the load left out or could not do, one sentence each; absent when it did everything. */
  loadNotes?: readonly string[];
}

/** A register entry as a page enters it; the application gives it its id. */
export type EntryInput = Omit<BankTransaction, 'id' | 'importId'>;

/** The state and the methods handed to every page. */
export interface App {
  data: AppData;
  native: boolean;
  rows: ProjectionRow[];
  quick: SimulationResult | null;
  planInput: PlanInput;
  baseYear: number;

  patchDoc(edit: (doc: PlanDocument) => void): void;
  addBank(): string;
  updateBank(id: string, patch: BankAccountPatch): void;
  deleteBank(id: string): void;
  addTxn(entry: EntryInput): string;
  updateTxn(id: string, accountId: string, patch: TransactionPatch): void;
  deleteTxn(id: string, accountId: string): void;

  /**
   * Stages a statement file; a CSV whose header is not recognised may come with the user's `mapping`,
   * a file not in UTF-8 with `priorText`, the text the import read it as before (UTF-8, U+FFFD for
   * what is not), so rows imported from it then are known again.
   */
  stageStatement(accountId: string, filename: string, text: string, mapping?: ColumnMapping, priorText?: string): Promise<StageResult>;
  listImportBatches(accountId: string): Promise<ImportBatchSummary[]>;
  listImportIssues(batchId: string): Promise<ImportIssue[]>;
  resolveImportIssue(issueId: string, resolution: IssueResolution): Promise<void>;
  commitImportBatch(batchId: string, accountId: string): Promise<CommitResult>;
  rollbackImportBatch(batchId: string, accountId: string, mode: RollbackMode): Promise<RollbackCheck | RollbackResult>;
  discardImportBatch(batchId: string): Promise<void>;
  listMappingProfiles(): Promise<MappingProfile[]>;
  /** Remembers a CSV layout (replacing one with the same signature); resolves with its id. */
  saveMappingProfile(profile: NewMappingProfile): Promise<string>;
  deleteMappingProfile(id: string): Promise<void>;
  listReconciliations(accountId: string): Promise<Reconciliation[]>;
  addReconciliation(input: NewReconciliation): Promise<string>;
  listRecurring(accountId: string): Promise<RecurringRule[]>;
  upsertRecurring(rule: RecurringRule): Promise<void>;
  deleteRecurring(ruleId: string, accountId: string): Promise<void>;

  upsertStock(lot: StockLot): void;
  deleteStock(id: string): void;
  upsertGoal(goal: Goal): void;
  deleteGoal(id: string): void;
  upsertCustom(account: CustomAccount): void;
  deleteCustom(id: string): void;
  upsertEvent(event: OneTimeEvent): void;
  deleteEvent(id: string): void;

  runMC(runs: number): SimulationResult | null;
  importBackup(document: BackupDocument): Promise<void>;
  resetAll(): Promise<void>;
  exportJson(): void;
  /** Writes and offers the workbook; rejects when it cannot be written. */
  exportXlsx(): Promise<void>;
}
