// The single owner of the loaded snapshot. Pages read it through the `app` object and change
// it only through that object's methods; the state keeps the values derived from the snapshot,
// the plan-save and simulation timers, and the writes still on their way to the Store.
import { setDisplayCurrency } from '../engine/money-format';
import type { SimulationResult } from '../engine/monte-carlo';
import { checkPlan } from '../engine/plan-check';
import { buildPlanInput } from '../engine/plan-input';
import { projectPlan, type ProjectionRow } from '../engine/projection';
import type { PlanDocument, PlanInput } from '../model/plan-document';
import type { DataClient } from '../store/data-client';
import { plainFailureText, storageFailureText } from './widgets';
import type { App, AppData } from './app-data';
import { loadAppData, sumRegisters, usableEntries } from './load-app-data';
import { withRegisterWritten, withTotalsChanged } from './actions/entry-lists';
import { bankingMethods } from './methods/banking-methods';
import { planningMethods } from './methods/planning-methods';
import { launchCopyMethods } from './methods/launch-copy-methods';
import { type AppMethods, passThroughMethods, type StateAccess } from './methods/state-access';
import { statementImportMethods } from './methods/statement-import-methods';
import { wholeStateMethods } from './methods/whole-state-methods';
import { leftOutMethods } from './methods/left-out-methods';
import { UndoJournal } from './undo/undo-journal';

export const PLAN_SAVE_DELAY_MS = 400;
export const QUICK_SIMULATION_DELAY_MS = 150;
export const WRITE_FAILED_MESSAGE = 'A save failed — details in the console. Your last change may not have persisted.';
export const RELOAD_FAILED_MESSAGE =
  'Your data was replaced, but it could not be read back — details in the console. Restart Tallowmere to see it.';

export class AppState {
  data: AppData | null = null;
  error: string | null = null;
  /** What stopped the snapshot from loading, for the opening screen; null while none did. */
  openFailure: unknown = null;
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
  /** The registers being read, while they are. */
  private registersRead: Promise<void> | null = null;
  /** Counts the loads, so registers read before a reload are not put into its snapshot. */
  private loads = 0;
  private readonly methods: AppMethods;
  private readonly journal = new UndoJournal(() => {
    this.appObject = null;
    this.notify();
  });

  constructor(
    private readonly client: DataClient,
    readonly native: boolean,
  ) {
    const access: StateAccess = {
      client,
      data: () => this.data!,
      planInput: () => this.planInput!,
      rows: () => this.rows,
      update: (change) => this.update(change),
      background: (write) => this.background(write),
      schedulePlanSave: (doc) => this.schedulePlanSave(doc),
      saveNow: () => this.saveNow(),
      rereadRegister: (accountId) => this.rereadRegister(accountId),
      readRegisters: () => this.readRegisters(),
      reloadAll: () => this.reloadAll(),
      journal: this.journal,
    };
    // One method table per domain; together they must cover every method of `App`.
    this.methods = {
      ...passThroughMethods(client),
      ...planningMethods(access),
      ...bankingMethods(access),
      ...statementImportMethods(access),
      ...wholeStateMethods(access),
      ...leftOutMethods(access),
      ...launchCopyMethods(),
    };
  }

  /** Registers a redraw callback; returns the function that removes it. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Loads the snapshot from the backend; a failure puts the error screen up. */
  async open(): Promise<void> {
    try {
      this.replaceLoaded(await loadAppData(this.client));
    } catch (failure) {
      this.openFailure = failure;
      this.error = plainFailureText(failure);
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
    this.appObject ??= {
      ...this.methods,
      data: this.data,
      native: this.native,
      rows: this.rows,
      quick: this.quick,
      planInput: this.planInput,
      baseYear,
      undoable: this.journal.latest(),
    };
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

  private replaceLoaded(next: AppData): void {
    this.loads += 1;
    this.replaceData(next);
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
      this.quick = checkPlan(this.planInput, this.rowsYear) ?? null;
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
    const storage = storageFailureText(failure);
    this.error = storage === null ? WRITE_FAILED_MESSAGE : `A save failed: ${storage} Your last change may not have persisted.`;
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

  private readRegisters(): Promise<void> {
    this.registersRead ??= this.readMissingRegisters().finally(() => (this.registersRead = null));
    return this.registersRead;
  }

  private async readMissingRegisters(): Promise<void> {
    const data = this.data;
    const missing = data?.bankAccounts.filter((account) => data.txns[account.id] === undefined) ?? [];
    if (missing.length === 0) return;
    const load = this.loads;
    const read = await Promise.all(missing.map(async (account) => usableEntries(await this.client.listTransactions(account.id))));
    if (load !== this.loads) return;
    this.update((d) => {
      const txns = { ...d.txns };
      // An account deleted meanwhile stays out.
      const present = new Set(d.bankAccounts.map((account) => account.id));
      missing.forEach((account, i) => present.has(account.id) && (txns[account.id] ??= read[i]));
      return { ...d, txns };
    });
  }

  /** After a write the app did not make itself: a register read again, one not read summed again. */
  private async rereadRegister(accountId: string): Promise<void> {
    if (this.data?.txns[accountId] === undefined) {
      const account = this.data?.bankAccounts.find((a) => a.id === accountId);
      const totals = account ? (await sumRegisters(this.client, [account]))[accountId] : undefined;
      this.update((data) => withRegisterWritten(totals ? withTotalsChanged(data, accountId, () => totals) : data, accountId));
      return;
    }
    const entries = await this.client.listTransactions(accountId);
    this.update((data) => withRegisterWritten({ ...data, txns: { ...data.txns, [accountId]: entries } }, accountId));
  }

  /**
   * Reads everything again after the data was replaced. The replacing write has already
   * happened, so a failure here is not the caller's: it raises the banner instead of reaching
   * it (a backup that was imported must not be reported as a file that could not be read).
   */
  private async reloadAll(): Promise<void> {
    // Undo must not put back records of the data that was just replaced.
    this.journal.clear();
    try {
      this.replaceLoaded(await loadAppData(this.client));
    } catch (failure) {
      console.error('[tallowmere] reading the data back failed:', failure);
      this.error = RELOAD_FAILED_MESSAGE;
      this.appObject = null;
      this.notify();
    }
  }
}
