// The Store: the one way the interface reads and writes the database. Each method delegates to
// the module that owns its records; the class only holds the connection.
import type { SqlConnection } from '../db/sql';
import type { BackupDocument } from '../model/backup-document';
import type { PlanDocument, PlanInput } from '../model/plan-document';
import type {
  BankAccountPatch,
  CustomAccountInput,
  GoalInput,
  NewBankAccount,
  NewReconciliation,
  NewTransaction,
  RecurringRuleInput,
  StockLotInput,
  TransactionPatch,
  Upsert,
} from '../model/record-inputs';
import type {
  AccountBalance,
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
import { importPrototype } from './backup-import';
import * as banking from './bank-accounts';
import * as imports from './import/pipeline';
import { runMigrations } from './migrations';
import * as profiles from './mapping-profiles';
import * as history from './net-worth-history';
import * as planning from './planning-records';
import * as reconciliations from './reconciliations';
import * as rules from './recurring-rules';
import * as register from './register';

/** Migrates the database to the current schema, then hands out the Store over it. */
export async function openStore(db: SqlConnection): Promise<Store> {
  await runMigrations(db);
  return new Store(db);
}

export class Store {
  constructor(protected readonly db: SqlConnection) {}

  // Plan document and planning records.

  getPlanDoc(): Promise<PlanDocument | null> {
    return planning.getPlanDoc(this.db);
  }

  savePlanDoc(doc: PlanDocument): Promise<void> {
    return planning.savePlanDoc(this.db, doc);
  }

  listCustomAccounts(): Promise<CustomAccount[]> {
    return planning.listCustomAccounts(this.db);
  }

  upsertCustomAccount(account: CustomAccountInput): Promise<string> {
    return planning.upsertCustomAccount(this.db, account);
  }

  deleteCustomAccount(id: string): Promise<void> {
    return planning.deleteCustomAccount(this.db, id);
  }

  listStocks(): Promise<StockLot[]> {
    return planning.listStocks(this.db);
  }

  upsertStock(lot: StockLotInput): Promise<string> {
    return planning.upsertStock(this.db, lot);
  }

  deleteStock(id: string): Promise<void> {
    return planning.deleteStock(this.db, id);
  }

  listGoals(): Promise<Goal[]> {
    return planning.listGoals(this.db);
  }

  upsertGoal(goal: GoalInput): Promise<string> {
    return planning.upsertGoal(this.db, goal);
  }

  deleteGoal(id: string): Promise<void> {
    return planning.deleteGoal(this.db, id);
  }

  listEvents(): Promise<OneTimeEvent[]> {
    return planning.listEvents(this.db);
  }

  upsertEvent(event: Upsert<OneTimeEvent>): Promise<string> {
    return planning.upsertEvent(this.db, event);
  }

  deleteEvent(id: string): Promise<void> {
    return planning.deleteEvent(this.db, id);
  }

  toPlanInput(): Promise<PlanInput | null> {
    return planning.toPlanInput(this.db);
  }

  importPrototype(document: BackupDocument): Promise<void> {
    return importPrototype(this.db, document);
  }

  // Bank accounts, register entries and balances.

  listBankAccounts(): Promise<BankAccount[]> {
    return banking.listBankAccounts(this.db);
  }

  createBankAccount(input: NewBankAccount): Promise<string> {
    return banking.createBankAccount(this.db, input);
  }

  updateBankAccount(id: string, patch: BankAccountPatch): Promise<void> {
    return banking.updateBankAccount(this.db, id, patch);
  }

  deleteBankAccount(id: string): Promise<void> {
    return banking.deleteBankAccount(this.db, id);
  }

  accountBalances(): Promise<AccountBalance[]> {
    return banking.accountBalances(this.db);
  }

  listTransactions(accountId: string): Promise<BankTransaction[]> {
    return register.listTransactions(this.db, accountId);
  }

  addTransaction(input: NewTransaction): Promise<string> {
    return register.addTransaction(this.db, input);
  }

  updateTransaction(id: string, patch: TransactionPatch): Promise<void> {
    return register.updateTransaction(this.db, id, patch);
  }

  deleteTransaction(id: string): Promise<void> {
    return register.deleteTransaction(this.db, id);
  }

  importStatementEntries(
    accountId: string,
    entries: readonly register.StatementEntryInput[],
  ): Promise<{ added: number; skipped: number }> {
    return register.importStatementEntries(this.db, accountId, entries);
  }

  // Reconciliations and the net-worth history.

  listReconciliations(accountId: string): Promise<Reconciliation[]> {
    return reconciliations.listReconciliations(this.db, accountId);
  }

  addReconciliation(input: NewReconciliation): Promise<string> {
    return reconciliations.addReconciliation(this.db, input);
  }

  listNetWorthSnapshots(): Promise<NetWorthSnapshot[]> {
    return history.listNetWorthSnapshots(this.db);
  }

  recordNetWorthSnapshot(date: string, netWorthCents: number): Promise<void> {
    return history.recordNetWorthSnapshot(this.db, date, netWorthCents);
  }

  // Recurring rules.

  listRecurringRules(accountId: string): Promise<RecurringRule[]> {
    return rules.listRecurringRules(this.db, accountId);
  }

  upsertRecurringRule(rule: RecurringRuleInput): Promise<string> {
    return rules.upsertRecurringRule(this.db, rule);
  }

  deleteRecurringRule(id: string): Promise<void> {
    return rules.deleteRecurringRule(this.db, id);
  }

  postDueRecurring(today: string): Promise<number> {
    return rules.postDueRecurring(this.db, today);
  }

  // ---------------------------------------------------------------------------------------
  // Statement import: staging, review, commit, rollback, discard, the import log and its
  // evidence. Thin delegations to ./import/pipeline (and its log module) belong here.
  // ---------------------------------------------------------------------------------------

  stageStatement(input: imports.StageInput): Promise<imports.StageResult> {
    return imports.stageStatement(this.db, input);
  }

  listImportBatches(accountId: string): Promise<imports.ImportBatchSummary[]> {
    return imports.listImportBatches(this.db, accountId);
  }

  listImportIssues(batchId: string): Promise<imports.ImportIssue[]> {
    return imports.listImportIssues(this.db, batchId);
  }

  resolveImportIssue(issueId: string, resolution: imports.IssueResolution): Promise<void> {
    return imports.resolveImportIssue(this.db, issueId, resolution);
  }

  commitImportBatch(batchId: string): Promise<imports.CommitResult> {
    return imports.commitImportBatch(this.db, batchId);
  }

  rollbackImportBatch(batchId: string, mode: 'check'): Promise<imports.RollbackCheck>;
  rollbackImportBatch(batchId: string, mode: imports.RollbackMode): Promise<imports.RollbackCheck | imports.RollbackResult>;
  rollbackImportBatch(batchId: string, mode: imports.RollbackMode): Promise<imports.RollbackCheck | imports.RollbackResult> {
    return imports.rollbackImportBatch(this.db, batchId, mode);
  }

  discardImportBatch(batchId: string): Promise<void> {
    return imports.discardImportBatch(this.db, batchId);
  }

  verifyImportLog(): Promise<imports.LogVerification> {
    return imports.verifyImportLog(this.db);
  }

  purgeImportEvidence(retentionDays: number): Promise<number> {
    return imports.purgeImportEvidence(this.db, retentionDays);
  }

  // Remembered CSV layouts.

  listMappingProfiles(): Promise<profiles.MappingProfile[]> {
    return profiles.listMappingProfiles(this.db);
  }

  saveMappingProfile(input: profiles.NewMappingProfile): Promise<string> {
    return profiles.saveMappingProfile(this.db, input);
  }

  deleteMappingProfile(id: string): Promise<void> {
    return profiles.deleteMappingProfile(this.db, id);
  }
}
