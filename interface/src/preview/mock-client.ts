// The browser preview's store: the Store's methods over memory, seeded with the sample
// household. Nothing persists; a reload starts from the sample again.
import type { BackupDocument } from '../model/backup-document';
import { readBackupDocument } from '../model/backup-reading';
import type { RecurringRuleImage, TransactionImage } from '../model/record-images';
import { mergePatch } from '../model/patch';
import type { PlanDocument } from '../model/plan-document';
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
import type { HouseholdTrail } from '../model/household-records';
import { sampleData } from '../model/sample-data';
import { signedAmount } from '../model/signed-amount';
import { recordProblem } from '../model/record-checks';
import type { RegisterPage, RegisterQuery } from '../model/register-query';
import { registerPageOf } from '../engine/register-rows';
import { NO_ENTRIES_TOTALS, withEntryCounted } from '../model/register-totals';
import type { AccountRegisterTotals, UnusualEntry } from '../store/register-totals';
import type { DataClient } from '../store/data-client';
import type { HouseholdCounts } from '../model/backup-counts';
import type { LogVerification } from '../store/import/log';
import type {
  CommitOptions,
  ImportIssue,
  IssueResolution,
  RollbackCheck,
  RollbackMode,
  RollbackResult,
  RowDecision,
  StageInput,
} from '../store/import/pipeline';
import { type MappingProfile, type NewMappingProfile, profileFromStored } from '../store/mapping-profiles';
import { idOrNew, nowIso, withoutEmptyCurrency } from '../store/record-fields';
import { dueOccurrences, RECURRING_POST_LIMIT } from '../store/recurring';
import type { BacklogPosting, BacklogProgress } from '../store/recurring-backlog';
import type { StatementEntryInput } from '../store/register';
import { readForStagingOffThread, startStatementReader } from '../store/import/read-off-thread';
import * as household from './mock-household';
import * as imports from './mock-import';
import { nextTask } from './next-task';
import { emptyMemory, type MockMemory } from './mock-memory';

/** Replaces the record with the same id in place, or appends it; returns the id. */
function upsertInto<T extends { id: string }>(list: T[], record: T): string {
  const at = list.findIndex((item) => item.id === record.id);
  if (at < 0) list.push(record);
  else list[at] = record;
  return record.id;
}

function removeFrom<T extends { id: string }>(list: T[], id: string): void {
  const at = list.findIndex((item) => item.id === id);
  if (at >= 0) list.splice(at, 1);
}

/**
 * Bank accounts and register entries are plain inserts in the database, so a document that
 * repeats one of their ids fails there; the preview refuses it the same way, before any change.
 */
function refuseRepeatedIds(ids: ReadonlyArray<string | null | undefined>, column: string): void {
  const seen = new Set<string>();
  for (const id of ids) {
    if (!id) continue;
    if (seen.has(id)) throw new Error(`UNIQUE constraint failed: ${column}`);
    seen.add(id);
  }
}

/** The in-memory store of the browser preview. */
export class MockClient implements DataClient {
  readonly memory: MockMemory = emptyMemory();

  constructor() {
    this.importNow(sampleData());
  }

  // Plan document and planning records.

  async getPlanDoc(): Promise<PlanDocument | null> {
    return this.memory.doc;
  }

  async savePlanDoc(doc: PlanDocument): Promise<void> {
    this.memory.doc = doc;
  }

  async listCustomAccounts(): Promise<CustomAccount[]> {
    return this.memory.customs.map((a) => ({ ...a }));
  }

  async upsertCustomAccount(account: CustomAccountInput): Promise<string> {
    return this.putCustom(account);
  }

  async deleteCustomAccount(id: string): Promise<void> {
    removeFrom(this.memory.customs, id);
  }

  async listStocks(): Promise<StockLot[]> {
    return this.memory.stocks.map((s) => ({ ...s }));
  }

  async upsertStock(lot: StockLotInput): Promise<string> {
    return this.putStock(lot);
  }

  async deleteStock(id: string): Promise<void> {
    removeFrom(this.memory.stocks, id);
  }

  async listGoals(): Promise<Goal[]> {
    return this.memory.goals.map((g) => ({ ...g }));
  }

  async upsertGoal(goal: GoalInput): Promise<string> {
    return this.putGoal(goal);
  }

  async deleteGoal(id: string): Promise<void> {
    removeFrom(this.memory.goals, id);
  }

  async listEvents(): Promise<OneTimeEvent[]> {
    // A stable sort keeps events of the same year in insertion order.
    return this.memory.events.map((e) => ({ ...e })).sort((a, b) => a.year - b.year);
  }

  async upsertEvent(event: Upsert<OneTimeEvent>): Promise<string> {
    return this.putEvent(event);
  }

  async deleteEvent(id: string): Promise<void> {
    removeFrom(this.memory.events, id);
  }

  // Bank accounts and register.

  async listBankAccounts(): Promise<BankAccount[]> {
    return this.memory.accounts.map((a) => ({ ...a }));
  }

  async createBankAccount(input: NewBankAccount): Promise<string> {
    return this.putAccount(input);
  }

  private putAccount(input: NewBankAccount): string {
    const id = idOrNew(input.id);
    const account = withoutEmptyCurrency({
      id,
      type: input.type,
      name: input.name,
      openingBalanceCents: input.openingBalanceCents ?? 0,
      currency: input.currency,
    });
    this.memory.accounts.push(account);
    this.memory.txns[id] ??= [];
    return id;
  }

  async updateBankAccount(id: string, patch: BankAccountPatch): Promise<void> {
    const at = this.memory.accounts.findIndex((a) => a.id === id);
    if (at < 0) return;
    this.memory.accounts[at] = withoutEmptyCurrency(mergePatch<BankAccount & BankAccountPatch>(this.memory.accounts[at]!, patch));
  }

  async deleteBankAccount(id: string): Promise<void> {
    // As the database's cascades do: the account takes everything that belongs to it along.
    const m = this.memory;
    removeFrom(m.accounts, id);
    delete m.txns[id];
    m.recons = m.recons.filter((r) => r.accountId !== id);
    m.recurring = m.recurring.filter((r) => r.accountId !== id);
    imports.forgetAccountBatches(m, id);
  }

  async accountBalances(): Promise<AccountBalance[]> {
    return this.memory.accounts.map((account) => {
      let balance = account.openingBalanceCents;
      let cleared = account.openingBalanceCents;
      for (const entry of this.memory.txns[account.id] ?? []) {
        balance += signedAmount(entry);
        if (entry.cleared) cleared += signedAmount(entry);
      }
      return { accountId: account.id, balanceCents: balance, clearedBalanceCents: cleared };
    });
  }

  async registerTotals(): Promise<AccountRegisterTotals[]> {
    const found: AccountRegisterTotals[] = [];
    for (const [accountId, list] of Object.entries(this.memory.txns)) {
      let totals = NO_ENTRIES_TOTALS;
      for (const entry of list) if (recordProblem('entry', entry) === null) totals = withEntryCounted(totals, entry);
      if (totals.count > 0) found.push({ accountId, ...totals });
    }
    return found;
  }

  async listUnusualEntries(): Promise<UnusualEntry[]> {
    const unusual = Object.values(this.memory.txns).flatMap((list) => list.filter((entry) => recordProblem('entry', entry) !== null));
    return unusual.map((t) => ({ ...t })).sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  }

  async listTransactions(accountId: string): Promise<BankTransaction[]> {
    const list = (this.memory.txns[accountId] ?? []).map((t) => ({ ...t }));
    return list.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  }

  async registerPage(accountId: string, query: RegisterQuery): Promise<RegisterPage> {
    const opening = this.memory.accounts.find((a) => a.id === accountId)?.openingBalanceCents ?? 0;
    return registerPageOf(opening, await this.listTransactions(accountId), query);
  }

  async addTransaction(input: NewTransaction): Promise<string> {
    return imports.addEntry(this.memory, input);
  }

  async updateTransaction(id: string, patch: TransactionPatch): Promise<void> {
    if (Object.values(patch).every((value) => value === undefined)) return;
    for (const list of Object.values(this.memory.txns)) {
      const at = list.findIndex((t) => t.id === id);
      if (at < 0) continue;
      list[at] = mergePatch(list[at]!, patch);
      this.memory.modified.set(id, nowIso());
    }
  }

  async deleteTransaction(id: string): Promise<void> {
    for (const list of Object.values(this.memory.txns)) removeFrom(list, id);
  }

  async transactionImage(id: string): Promise<TransactionImage | null> {
    for (const list of Object.values(this.memory.txns)) {
      const position = list.findIndex((t) => t.id === id);
      if (position < 0) continue;
      // The preview keeps no creation times.
      return { entry: { ...list[position]! }, createdAt: '', modifiedAt: this.memory.modified.get(id) ?? null, position };
    }
    return null;
  }

  async restoreTransaction(image: TransactionImage): Promise<void> {
    const { entry } = image;
    for (const list of Object.values(this.memory.txns)) removeFrom(list, entry.id);
    const list = (this.memory.txns[entry.accountId] ??= []);
    list.splice(Math.min(image.position, list.length), 0, { ...entry });
    if (image.modifiedAt === null) this.memory.modified.delete(entry.id);
    else this.memory.modified.set(entry.id, image.modifiedAt);
  }

  async importStatementEntries(accountId: string, entries: readonly StatementEntryInput[]): Promise<{ added: number; skipped: number }> {
    const present = imports.importIdsOf(this.memory, accountId);
    let added = 0;
    for (const entry of entries) {
      if (present.has(entry.importId)) continue;
      imports.addEntry(this.memory, { ...entry, accountId, cleared: true });
      added++;
    }
    return { added, skipped: entries.length - added };
  }

  // Reconciliations, net-worth history, recurring rules.

  async listReconciliations(accountId: string): Promise<Reconciliation[]> {
    return this.memory.recons
      .filter((r) => r.accountId === accountId)
      .map((r) => ({ ...r }))
      .sort((a, b) => b.statementDate.localeCompare(a.statementDate) || b.reconciledAt.localeCompare(a.reconciledAt));
  }

  async addReconciliation(input: NewReconciliation): Promise<string> {
    const id = crypto.randomUUID();
    this.memory.recons.push({ ...input, id, reconciledAt: nowIso() });
    return id;
  }

  async listNetWorthSnapshots(): Promise<NetWorthSnapshot[]> {
    return this.memory.snapshots.map((s) => ({ ...s })).sort((a, b) => a.date.localeCompare(b.date));
  }

  async recordNetWorthSnapshot(date: string, netWorthCents: number): Promise<void> {
    const point = { date, netWorthCents: Math.round(netWorthCents) };
    const at = this.memory.snapshots.findIndex((s) => s.date === date);
    if (at < 0) this.memory.snapshots.push(point);
    else this.memory.snapshots[at] = point;
  }

  async listRecurringRules(accountId: string): Promise<RecurringRule[]> {
    return this.memory.recurring
      .filter((r) => r.accountId === accountId)
      .map((r) => ({ ...r }))
      .sort((a, b) => a.nextDate.localeCompare(b.nextDate));
  }

  async upsertRecurringRule(rule: RecurringRuleInput): Promise<string> {
    const id = idOrNew(rule.id);
    const existing = this.memory.recurring.find((r) => r.id === id);
    // As in the Store, a rule stays with the account it was first saved for.
    return upsertInto(this.memory.recurring, { ...rule, id, accountId: existing?.accountId ?? rule.accountId });
  }

  async deleteRecurringRule(id: string): Promise<void> {
    removeFrom(this.memory.recurring, id);
  }

  async recurringRuleImage(id: string): Promise<RecurringRuleImage | null> {
    const position = this.memory.recurring.findIndex((r) => r.id === id);
    return position < 0 ? null : { rule: { ...this.memory.recurring[position]! }, createdAt: '', position };
  }

  async restoreRecurringRule(image: RecurringRuleImage): Promise<void> {
    const list = this.memory.recurring;
    removeFrom(list, image.rule.id);
    list.splice(Math.min(image.position, list.length), 0, { ...image.rule });
  }

  async postDueRecurring(today: string): Promise<number> {
    return this.postDue(today, RECURRING_POST_LIMIT);
  }

  async countRecurringBacklog(accountId: string, today: string): Promise<number> {
    return this.dueRules(today, accountId).reduce((due, rule) => due + dueOccurrences(rule, today, Infinity).dates.length, 0);
  }

  async postRecurringBacklog(accountId: string, today: string, onProgress: BacklogProgress = () => {}): Promise<BacklogPosting> {
    const posting: BacklogPosting = { posted: 0, entryIds: [], rules: [] };
    const rules = this.dueRules(today, accountId);
    const due = rules.reduce((sum, rule) => sum + dueOccurrences(rule, today, Infinity).dates.length, 0);
    for (const rule of rules) {
      posting.rules.push({ id: rule.id, nextDate: rule.nextDate });
      posting.entryIds.push(...this.postRule(rule, today, Infinity));
      posting.posted = posting.entryIds.length;
      onProgress(posting.posted, due);
    }
    return posting;
  }

  async undoRecurringBacklog(posting: BacklogPosting): Promise<void> {
    const posted = new Set(posting.entryIds);
    for (const [accountId, entries] of Object.entries(this.memory.txns)) this.memory.txns[accountId] = entries.filter((e) => !posted.has(e.id));
    for (const { id, nextDate } of posting.rules) {
      const rule = this.memory.recurring.find((r) => r.id === id);
      if (rule) rule.nextDate = nextDate;
    }
  }

  /** The active rules due by `today` (of one account, when given) that have an account to post to. */
  private dueRules(today: string, accountId?: string): RecurringRule[] {
    // A rule left behind by an account an import replaced has nowhere to post.
    return this.memory.recurring.filter(
      (rule) =>
        rule.active &&
        rule.nextDate <= today &&
        (accountId === undefined || rule.accountId === accountId) &&
        this.memory.accounts.some((a) => a.id === rule.accountId),
    );
  }

  private postDue(today: string, limit: number): number {
    let posted = 0;
    for (const rule of this.dueRules(today)) posted += this.postRule(rule, today, limit).length;
    return posted;
  }

  /** Posts up to `limit` of the rule's due entries and moves it on; returns the new entries' ids. */
  private postRule(rule: RecurringRule, today: string, limit: number): string[] {
    const { dates, nextDate } = dueOccurrences(rule, today, limit);
    const { accountId, descr, memo, type, amountCents } = rule;
    const ids = dates.map((date) => imports.addEntry(this.memory, { accountId, date, descr, memo, type, amountCents, cleared: false }));
    rule.nextDate = nextDate;
    return ids;
  }

  // Statement import and its audit log.

  async prepareStatementImport(): Promise<void> {
    startStatementReader();
  }

  async stageStatement(input: StageInput) {
    const reading = await readForStagingOffThread(input);
    // Keeping a large batch runs in tasks of its own, apart from taking in the reading's last
    // slice and from what the page does with the result.
    await nextTask();
    const staged = await imports.stageStatement(this.memory, input, reading);
    await nextTask();
    return staged;
  }

  async listImportBatches(accountId: string) {
    return imports.listImportBatches(this.memory, accountId);
  }

  async listImportIssues(batchId: string) {
    return this.memory.issues.filter((i) => i.batchId === batchId).map((i) => ({ ...i }));
  }

  async resolveImportIssue(issueId: string, resolution: IssueResolution): Promise<void> {
    imports.resolveImportIssue(this.memory, issueId, resolution);
  }

  async commitImportBatch(batchId: string, options?: CommitOptions) {
    return imports.commitImportBatch(this.memory, batchId, options);
  }

  async resolveImportIssues(batchId: string, issueType: ImportIssue['issueType'], resolution: IssueResolution) {
    return imports.resolveImportIssues(this.memory, batchId, issueType, resolution);
  }

  async listStagedRows(batchId: string, offset: number, limit: number) {
    return imports.listStagedRows(this.memory, batchId, offset, limit);
  }

  async decideStagedRow(batchId: string, stagedId: string, decision: RowDecision): Promise<void> {
    imports.decideStagedRow(this.memory, batchId, stagedId, decision);
  }

  rollbackImportBatch(batchId: string, mode: 'check'): Promise<RollbackCheck>;
  rollbackImportBatch(batchId: string, mode: RollbackMode): Promise<RollbackCheck | RollbackResult>;
  async rollbackImportBatch(batchId: string, mode: RollbackMode): Promise<RollbackCheck | RollbackResult> {
    return imports.rollbackImportBatch(this.memory, batchId, mode);
  }

  async discardImportBatch(batchId: string): Promise<void> {
    imports.discardImportBatch(this.memory, batchId);
  }

  async purgeImportEvidence(retentionDays: number): Promise<number> {
    return imports.purgeImportEvidence(this.memory, retentionDays);
  }

  async verifyImportLog(): Promise<LogVerification> {
    return imports.verifyImportLog(this.memory);
  }

  // Remembered CSV layouts, kept through imports and resets like the database's table.

  async listMappingProfiles(): Promise<MappingProfile[]> {
    const byName = [...this.memory.profiles].sort((a, b) => a.name.localeCompare(b.name, undefined, { sensitivity: 'base' }) || a.createdAt.localeCompare(b.createdAt));
    return byName.flatMap((row) => profileFromStored(row) ?? []);
  }

  async saveMappingProfile(input: NewMappingProfile): Promise<string> {
    const config = JSON.stringify(input.config);
    const same = this.memory.profiles.find((p) => p.headerSig === input.headerSig);
    if (same) return Object.assign(same, { name: input.name, config }).id;
    const id = crypto.randomUUID();
    this.memory.profiles.push({ id, headerSig: input.headerSig, name: input.name, config, createdAt: nowIso() });
    return id;
  }

  async deleteMappingProfile(id: string): Promise<void> {
    this.memory.profiles = this.memory.profiles.filter((p) => p.id !== id);
  }

  // Whole state.

  async importPrototype(document: BackupDocument): Promise<void> {
    this.importNow(document);
  }

  async readHouseholdTrail(options: { statementCopies?: boolean } = {}): Promise<HouseholdTrail> {
    return household.householdTrail(this.memory, options);
  }

  async countHousehold(): Promise<HouseholdCounts> {
    return household.countHousehold(this.memory);
  }

  private putCustom(account: CustomAccountInput): string {
    const record = withoutEmptyCurrency({ ...account, id: idOrNew(account.id), employerMatch: account.employerMatch ?? 0 });
    return upsertInto(this.memory.customs, record);
  }

  private putStock(lot: StockLotInput): string {
    return upsertInto(this.memory.stocks, withoutEmptyCurrency({ ...lot, id: idOrNew(lot.id) }));
  }

  private putGoal(goal: GoalInput): string {
    return upsertInto(this.memory.goals, { ...goal, id: idOrNew(goal.id), deadlineYear: goal.deadlineYear ?? null });
  }

  private putEvent(event: Upsert<OneTimeEvent>): string {
    return upsertInto(this.memory.events, { ...event, id: idOrNew(event.id) });
  }

  /**
   * Replaces the planning and banking data with the document's, read by the Store's own rules,
   * and whatever the document carries of the rest (see `restoreHousehold`).
   */
  private importNow(document: BackupDocument): void {
    const records = readBackupDocument(document);
    refuseRepeatedIds(records.bankAccounts.map(({ account }) => account.id), 'bank_account.id');
    refuseRepeatedIds(records.bankAccounts.flatMap(({ entries }) => entries.map((e) => e.id)), 'bank_transaction.id');
    const m = this.memory;
    m.doc = records.planDoc;
    m.customs = [];
    m.stocks = [];
    m.goals = [];
    m.events = [];
    m.accounts = [];
    m.txns = {};
    records.customAccounts.forEach((a) => this.putCustom(a));
    records.stocks.forEach((lot) => this.putStock(lot));
    records.goals.forEach((goal) => this.putGoal(goal));
    records.events.forEach((event) => this.putEvent(event));
    for (const { account, entries } of records.bankAccounts) {
      const accountId = this.putAccount(account);
      for (const entry of entries) imports.addEntry(m, { ...entry, accountId });
    }
    household.restoreHousehold(m, records);
  }
}
