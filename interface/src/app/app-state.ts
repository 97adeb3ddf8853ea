// The single owner of the loaded snapshot. Pages read it through the `app` object and change
// it only through that object's methods: the snapshot changes at once, and the Store is
// written in the background (optimistic writes) or awaited where the page needs the answer.
import { buildBackupDocument, defaultBackupDocument, type BackupDocument } from '../exchange/backup-document';
import { setDisplayCurrency } from '../engine/money-format';
import { simulatePlan, type SimulationResult } from '../engine/monte-carlo';
import type { PlanDocument, PlanInput } from '../engine/plan';
import { buildPlanInput } from '../engine/plan-input';
import { projectPlan, type ProjectionRow } from '../engine/projection';
import type { RecurringRule } from '../store/records';
import type { App, AppData } from './app-data';
import type { DataClient } from './data-client';
import { offerDownload } from '../exchange/offer-download';
import { loadAppData } from './load-app-data';
import { utcToday } from './today';

export const PLAN_SAVE_DELAY_MS = 400;
export const QUICK_SIMULATION_DELAY_MS = 150;
export const QUICK_SIMULATION_RUNS = 300;
export const MIN_SIMULATION_RUNS = 250;
export const MAX_SIMULATION_RUNS = 5000;
export const WRITE_FAILED_MESSAGE = 'A save failed — details in the console. Your last change may not have persisted.';
export const BACKUP_FILE_NAME = 'Tallowmere_Backup.json';

/** Replaces the record with the same id where it stands, or appends a new one. */
function upsertById<T extends { id: string }>(list: T[], record: T): T[] {
  const at = list.findIndex((item) => item.id === record.id);
  return at < 0 ? [...list, record] : list.map((item, i) => (i === at ? record : item));
}

function withoutId<T extends { id: string }>(list: T[], id: string): T[] {
  return list.filter((item) => item.id !== id);
}

/** Text of a failure as received: a bridge message, or an error's kind and message. */
export function failureText(failure: unknown): string {
  return failure instanceof Error ? `${failure.name}: ${failure.message}` : String(failure);
}

function clampRuns(runs: number): number {
  const whole = Number.isFinite(runs) ? Math.round(runs) : MIN_SIMULATION_RUNS;
  return Math.min(MAX_SIMULATION_RUNS, Math.max(MIN_SIMULATION_RUNS, whole));
}

export class AppState {
  data: AppData | null = null;
  error: string | null = null;
  quick: SimulationResult | null = null;

  private planInput: PlanInput | null = null;
  private rows: ProjectionRow[] = [];
  private rowsYear = 0;
  private currency = '';
  private saveTimer: ReturnType<typeof setTimeout> | null = null;
  private pendingDoc: PlanDocument | null = null;
  private simulationTimer: ReturnType<typeof setTimeout> | null = null;
  private readonly writes = new Set<Promise<unknown>>();
  private readonly listeners = new Set<() => void>();
  private appObject: App | null = null;
  private disposed = false;

  constructor(
    private readonly client: DataClient,
    readonly native: boolean,
  ) {}

  /** Registers a redraw callback; returns the function that removes it. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Loads the snapshot from the backend; a failure puts the error screen up. */
  async open(): Promise<void> {
    try {
      this.replaceData(await loadAppData(this.client));
    } catch (failure) {
      this.error = failureText(failure);
      this.notify();
    }
  }

  /** The object pages receive, or null until the snapshot is loaded. */
  get app(): App | null {
    if (!this.data || !this.planInput) return null;
    const baseYear = new Date().getFullYear();
    if (baseYear !== this.rowsYear) {
      // The year turned while the program was open: the projection starts a year later.
      this.rows = projectPlan(this.planInput, baseYear);
      this.rowsYear = baseYear;
      this.appObject = null;
      this.scheduleSimulation();
    }
    this.appObject ??= this.buildApp(this.data, this.planInput, baseYear);
    return this.appObject;
  }

  /** Writes a plan edit still waiting for its timer and waits for every queued write. */
  async flush(): Promise<void> {
    this.saveNow();
    while (this.writes.size > 0) await Promise.allSettled([...this.writes]);
  }

  /** Stops both timers; a pending plan edit is not written (call `flush` first for that). */
  dispose(): void {
    this.disposed = true;
    if (this.saveTimer !== null) clearTimeout(this.saveTimer);
    if (this.simulationTimer !== null) clearTimeout(this.simulationTimer);
    this.saveTimer = this.simulationTimer = null;
    this.listeners.clear();
  }

  private notify(): void {
    for (const listener of this.listeners) listener();
  }

  private replaceData(next: AppData): void {
    this.data = next;
    if (next.doc.currency !== this.currency) {
      this.currency = next.doc.currency;
      setDisplayCurrency(this.currency);
    }
    this.planInput = buildPlanInput(next);
    this.rowsYear = new Date().getFullYear();
    this.rows = projectPlan(this.planInput, this.rowsYear);
    this.appObject = null;
    this.scheduleSimulation();
    this.notify();
  }

  private update(change: (data: AppData) => AppData): void {
    if (!this.data) return;
    this.replaceData(change(this.data));
  }

  private scheduleSimulation(): void {
    if (this.disposed) return;
    if (this.simulationTimer !== null) clearTimeout(this.simulationTimer);
    this.simulationTimer = setTimeout(() => {
      this.simulationTimer = null;
      if (!this.planInput) return;
      this.quick = simulatePlan(this.planInput, this.rowsYear, QUICK_SIMULATION_RUNS) ?? null;
      this.appObject = null;
      this.notify();
    }, QUICK_SIMULATION_DELAY_MS);
  }

  /** Issues a write without waiting for it; a failure raises the banner. */
  private background(write: () => Promise<unknown>): void {
    const pending = write().catch((failure: unknown) => this.onWriteFailed(failure));
    this.writes.add(pending);
    void pending.finally(() => this.writes.delete(pending));
  }

  private onWriteFailed(failure: unknown): void {
    console.error('[tallowmere] write failed:', failure);
    this.error = WRITE_FAILED_MESSAGE;
    this.appObject = null;
    this.notify();
  }

  /**
   * Issues a plan save still waiting for its timer. Before a whole-state import this keeps
   * the late save from landing after the import and overwriting the imported plan: the queue
   * runs it first, and the import then replaces it.
   */
  private saveNow(): void {
    if (this.saveTimer === null) return;
    clearTimeout(this.saveTimer);
    this.saveTimer = null;
    this.savePendingDoc();
  }

  private savePendingDoc(): void {
    const doc = this.pendingDoc;
    this.pendingDoc = null;
    if (doc) this.background(() => this.client.savePlanDoc(doc));
  }

  private schedulePlanSave(doc: PlanDocument): void {
    this.pendingDoc = doc;
    if (this.saveTimer !== null) clearTimeout(this.saveTimer);
    this.saveTimer = setTimeout(() => {
      this.saveTimer = null;
      this.savePendingDoc();
    }, PLAN_SAVE_DELAY_MS);
  }

  private async rereadRegister(accountId: string): Promise<void> {
    const entries = await this.client.listTransactions(accountId);
    this.update((data) => ({ ...data, txns: { ...data.txns, [accountId]: entries } }));
  }

  private async reloadAll(): Promise<void> {
    this.replaceData(await loadAppData(this.client));
  }

  private buildApp(data: AppData, planInput: PlanInput, baseYear: number): App {
    const client = this.client;
    return {
      data,
      native: this.native,
      rows: this.rows,
      quick: this.quick,
      planInput,
      baseYear,

      patchDoc: (edit) => {
        const copy = JSON.parse(JSON.stringify(this.data!.doc)) as PlanDocument;
        edit(copy);
        this.update((d) => ({ ...d, doc: copy }));
        this.schedulePlanSave(copy);
      },
      addBank: () => {
        const account = { id: crypto.randomUUID(), type: 'Savings', name: 'New account', openingBalanceCents: 0 };
        this.update((d) => ({
          ...d,
          bankAccounts: [...d.bankAccounts, account],
          txns: { ...d.txns, [account.id]: [] },
        }));
        this.background(() => client.createBankAccount({ ...account }));
        return account.id;
      },
      updateBank: (id, patch) => {
        this.update((d) => ({
          ...d,
          bankAccounts: d.bankAccounts.map((a) => {
            if (a.id !== id) return a;
            const { currency, ...rest } = { ...a, ...patch };
            return currency ? { ...rest, currency } : rest;
          }),
        }));
        this.background(() => client.updateBankAccount(id, patch));
      },
      deleteBank: (id) => {
        this.update((d) => {
          const txns = { ...d.txns };
          delete txns[id];
          return { ...d, bankAccounts: withoutId(d.bankAccounts, id), txns };
        });
        this.background(() => client.deleteBankAccount(id));
      },
      addTxn: (entry) => {
        const record = { ...entry, id: crypto.randomUUID(), importId: null };
        this.update((d) => ({
          ...d,
          txns: { ...d.txns, [entry.accountId]: [...(d.txns[entry.accountId] ?? []), record] },
        }));
        this.background(() => client.addTransaction({ ...record }));
        return record.id;
      },
      updateTxn: (id, accountId, patch) => {
        this.update((d) => ({
          ...d,
          txns: { ...d.txns, [accountId]: (d.txns[accountId] ?? []).map((t) => (t.id === id ? { ...t, ...patch } : t)) },
        }));
        this.background(() => client.updateTransaction(id, patch));
      },
      deleteTxn: (id, accountId) => {
        this.update((d) => ({ ...d, txns: { ...d.txns, [accountId]: withoutId(d.txns[accountId] ?? [], id) } }));
        this.background(() => client.deleteTransaction(id));
      },

      stageStatement: (accountId, filename, text) => {
        const current = this.data!;
        const account = current.bankAccounts.find((a) => a.id === accountId);
        // Outside the US statements usually write the day first.
        const preferDayFirst = (account?.currency || current.doc.currency) !== 'USD';
        return client.stageStatement({ accountId, filename, text, preferDayFirst });
      },
      listImportBatches: (accountId) => client.listImportBatches(accountId),
      listImportIssues: (batchId) => client.listImportIssues(batchId),
      resolveImportIssue: (issueId, resolution) => client.resolveImportIssue(issueId, resolution),
      commitImportBatch: async (batchId, accountId) => {
        const result = await client.commitImportBatch(batchId);
        await this.rereadRegister(accountId);
        return result;
      },
      rollbackImportBatch: async (batchId, accountId, mode) => {
        const result = await client.rollbackImportBatch(batchId, mode);
        if (mode !== 'check') await this.rereadRegister(accountId);
        return result;
      },
      discardImportBatch: (batchId) => client.discardImportBatch(batchId),
      listReconciliations: (accountId) => client.listReconciliations(accountId),
      addReconciliation: (input) => client.addReconciliation(input),
      listRecurring: (accountId) => client.listRecurringRules(accountId),
      upsertRecurring: async (rule: RecurringRule) => {
        await client.upsertRecurringRule(rule);
        await client.postDueRecurring(utcToday());
        await this.rereadRegister(rule.accountId);
      },
      deleteRecurring: (ruleId) => client.deleteRecurringRule(ruleId),

      upsertStock: (lot) => {
        this.update((d) => ({ ...d, stocks: upsertById(d.stocks, lot) }));
        this.background(() => client.upsertStock(lot));
      },
      deleteStock: (id) => {
        this.update((d) => ({ ...d, stocks: withoutId(d.stocks, id) }));
        this.background(() => client.deleteStock(id));
      },
      upsertGoal: (goal) => {
        this.update((d) => ({ ...d, goals: upsertById(d.goals, goal) }));
        this.background(() => client.upsertGoal(goal));
      },
      deleteGoal: (id) => {
        this.update((d) => ({ ...d, goals: withoutId(d.goals, id) }));
        this.background(() => client.deleteGoal(id));
      },
      upsertCustom: (account) => {
        this.update((d) => ({ ...d, customs: upsertById(d.customs, account) }));
        this.background(() => client.upsertCustomAccount(account));
      },
      deleteCustom: (id) => {
        this.update((d) => ({ ...d, customs: withoutId(d.customs, id) }));
        this.background(() => client.deleteCustomAccount(id));
      },
      upsertEvent: (event) => {
        this.update((d) => ({ ...d, events: upsertById(d.events, event) }));
        this.background(() => client.upsertEvent(event));
      },
      deleteEvent: (id) => {
        this.update((d) => ({ ...d, events: withoutId(d.events, id) }));
        this.background(() => client.deleteEvent(id));
      },

      runMC: (runs) => simulatePlan(this.planInput!, new Date().getFullYear(), clampRuns(runs)) ?? null,
      importBackup: async (document: BackupDocument) => {
        this.saveNow();
        await client.importPrototype(document);
        await this.reloadAll();
      },
      resetAll: async () => {
        this.saveNow();
        await client.importPrototype(defaultBackupDocument());
        await this.reloadAll();
      },
      exportJson: () => {
        const document = buildBackupDocument(this.data!);
        offerDownload(new Blob([JSON.stringify(document, null, 2)], { type: 'application/json' }), BACKUP_FILE_NAME);
      },
      exportXlsx: () => {
        const document = buildBackupDocument(this.data!);
        const rows = this.rows;
        // The workbook code is large and loaded only now; a failure is not shown to the user.
        void import('../exchange/xlsx-io')
          .then(({ exportXlsxFile }) => exportXlsxFile(document, rows))
          .catch((failure: unknown) => console.error('[tallowmere] workbook export failed:', failure));
      },
    };
  }
}
