// The loaded snapshot every page reads, and the `app` object every page receives.
import type { HistoricalReplay } from '../engine/historical-futures';
import type { SimulationResult } from '../engine/monte-carlo';
import type { ProjectionRow } from '../engine/projection';
import type { BackupCounts } from '../model/backup-counts';
import type { LaunchCopyFacts } from './methods/launch-copy-methods';
import type { BackupDocument } from '../model/backup-document';
import type { PlanDocument, PlanInput } from '../model/plan-document';
import type { RecordKind } from '../model/record-checks';
import type { RegisterTotals } from '../model/register-totals';
import type { BankAccountPatch, TransactionPatch } from '../model/record-inputs';
import type {
  BankAccount,
  BankTransaction,
  CustomAccount,
  Goal,
  NetWorthSnapshot,
  OneTimeEvent,
  RecurringRule,
  StockLot,
} from '../model/records';
import type { DataClient, RollbackMode } from '../store/data-client';
import type { CommitOptions, CommitResult, RollbackCheck, RollbackResult, StageResult } from '../store/import/pipeline';
import type { BacklogProgress } from '../store/recurring-backlog';
import type { ColumnMapping } from '../statements/column-mapping';

/** Everything loaded from the backend; replaced whole on every change, never edited in place. */
export interface AppData {
  doc: PlanDocument;
  bankAccounts: BankAccount[];
  /** The registers read so far, by account; `App.readRegisters` reads the rest. */
  txns: Record<string, BankTransaction[]>;
  /** Every account's register summed by the database at the load; a read register counts its entries instead. */
  registerTotals?: Readonly<Record<string, RegisterTotals>>;
  /** Counts each account's register writes that have landed, so a page reading it from the Store reads it again. */
  registerRevisions?: Readonly<Record<string, number>>;
  stocks: StockLot[];
  goals: Goal[];
  customs: CustomAccount[];
  events: OneTimeEvent[];
  snapshots: NetWorthSnapshot[];
  /** What the load could not do, one sentence each; absent when it did everything. */
  loadNotes?: readonly string[];
  /** The records the load left out because they cannot be used; absent when there were none. */
  leftOut?: readonly LeftOutRecord[];
}

/** A stored record the load left out, named and explained, so it can be seen and deleted. */
/** The kinds of record the load reads and checks one by one. */
export type LoadedKind = Extract<RecordKind, 'bankAccount' | 'entry' | 'stockLot' | 'goal' | 'retirementAccount' | 'oneTimeEvent'>;

export interface LeftOutRecord {
  kind: LoadedKind;
  id: string;
  /** What it is, as 'stock lot "AAPL"' or 'register entry "Rent" of 2026-07-05 of bank account "Checking"'. */
  record: string;
  /** Why it cannot be used. */
  problem: string;
}

/** A register entry as a page enters it; the application gives it its id. */
export type EntryInput = Omit<BankTransaction, 'id' | 'importId'>;

/**
 * The data client's methods a page calls as they stand: reads and writes of records the snapshot
 * does not hold, so nothing is re-read after them.
 */
export const PASS_THROUGH = [
  'listImportBatches',
  'listImportIssues',
  'resolveImportIssue',
  'resolveImportIssues',
  'listStagedRows',
  'decideStagedRow',
  'discardImportBatch',
  'verifyImportLog',
  'listMappingProfiles',
  'saveMappingProfile',
  'deleteMappingProfile',
  'listReconciliations',
  'addReconciliation',
  'countHousehold',
  'registerPage',
] as const satisfies readonly (keyof DataClient)[];

/** The pass-through methods, typed as the data client declares them. */
export type PassThrough = Pick<DataClient, (typeof PASS_THROUGH)[number]>;

/** Choices at export; the statement copies make a backup large, so they are left out unless asked for. */
export interface BackupExportOptions {
  statementCopies?: boolean;
}

/** The state and the methods handed to every page. */
export interface App extends PassThrough {
  data: AppData;
  native: boolean;
  rows: ProjectionRow[];
  quick: SimulationResult | null;
  planInput: PlanInput;
  baseYear: number;
  /** The action Undo would take back (deleting or editing an entry, deleting a rule), or null. */
  undoable: { readonly label: string } | null;

  patchDoc(edit: (doc: PlanDocument) => void): void;
  addBank(): string;
  updateBank(id: string, patch: BankAccountPatch): void;
  deleteBank(id: string): void;
  addTxn(entry: EntryInput): string;
  updateTxn(id: string, accountId: string, patch: TransactionPatch): void;
  deleteTxn(id: string, accountId: string): void;
  /** Reads into `data.txns` every account's register not read yet; a page showing entries calls it first. */
  readRegisters(): Promise<void>;

  /**
   * Gets statement import ready before a file is chosen (its code fetched, its reader started);
   * changes no data. The import card calls it when it is shown.
   */
  prepareStatementImport(): Promise<void>;
  /**
   * Stages a statement file; a CSV whose header is not recognised may come with the user's `mapping`,
   * a file not in UTF-8 with `priorText`, the text the import read it as before (UTF-8, U+FFFD for
   * what is not), so rows imported from it then are known again.
   */
  stageStatement(accountId: string, filename: string, text: string, mapping?: ColumnMapping, priorText?: string): Promise<StageResult>;
  commitImportBatch(batchId: string, accountId: string, options?: CommitOptions): Promise<CommitResult>;
  rollbackImportBatch(batchId: string, accountId: string, mode: RollbackMode): Promise<RollbackCheck | RollbackResult>;
  listRecurring: DataClient['listRecurringRules'];
  upsertRecurring(rule: RecurringRule): Promise<void>;
  deleteRecurring(ruleId: string, accountId: string): Promise<void>;
  /** How many entries the account's rules have due today that the launches have not yet posted. */
  countRecurringBacklog(accountId: string): Promise<number>;
  /**
   * Posts them all in one write, reporting each run written, and re-reads the account's
   * register; returns how many. Undo takes the whole posting back.
   */
  postRecurringBacklog(accountId: string, onProgress?: BacklogProgress): Promise<number>;
  /** Takes back the latest action of `undoable`; resolves when the Store has it back. */
  undo(): Promise<void>;

  upsertStock(lot: StockLot): void;
  deleteStock(id: string): void;
  upsertGoal(goal: Goal): void;
  deleteGoal(id: string): void;
  upsertCustom(account: CustomAccount): void;
  deleteCustom(id: string): void;
  upsertEvent(event: OneTimeEvent): void;
  deleteEvent(id: string): void;

  /** Deletes a record the load left out, from the data file and from `data.leftOut`. */
  deleteLeftOut(id: string): Promise<void>;
  /** The shell's launch copies, newest first, with what each holds; null when the shell cannot list them. */
  launchCopies(): Promise<LaunchCopyFacts[] | null>;
  /** Puts a launch copy in place of the data (the shell saves the current data as a copy first), then starts over. */
  restoreLaunchCopy(name: string): Promise<void>;

  runMC(runs: number): SimulationResult | null;
  /** The plan replayed from every starting year of market history; null without projection years. */
  replayHistory(): HistoricalReplay | null;
  importBackup(document: BackupDocument): Promise<void>;
  resetAll(): Promise<void>;
  /** Writes and offers the JSON backup; resolves with what it holds. */
  exportJson(options?: BackupExportOptions): Promise<BackupCounts>;
  /** Writes and offers the workbook; resolves with what it holds, rejects when it cannot be written. */
  exportXlsx(options?: BackupExportOptions): Promise<BackupCounts>;
}
