// The methods of the `app` object. Record edits change the snapshot at once and write in the
// background; statement import, reconciliations, recurring rules and whole-state imports go
// through the Store and re-read what they changed.
import { simulatePlan } from '../engine/monte-carlo';
import type { ProjectionRow } from '../engine/projection';
import { offerDownload } from '../exchange/offer-download';
import { buildBackupDocument, defaultBackupDocument } from '../model/backup-document';
import { mergePatch } from '../model/patch';
import type { PlanDocument, PlanInput } from '../model/plan-document';
import type { DataClient } from '../store/data-client';
import { withoutEmptyCurrency } from '../store/record-fields';
import type { App, AppData } from './app-data';
import { utcToday } from './today';

export const MIN_SIMULATION_RUNS = 250;
export const MAX_SIMULATION_RUNS = 5000;
export const BACKUP_FILE_NAME = 'Tallowmere_Backup.json';

/** What the methods need of the state that owns the snapshot. */
export interface StateAccess {
  readonly client: DataClient;
  data(): AppData;
  planInput(): PlanInput;
  rows(): ProjectionRow[];
  /** Replaces the snapshot with a changed copy. */
  update(change: (data: AppData) => AppData): void;
  /** Issues a write without waiting; a failure raises the banner. */
  background(write: () => Promise<unknown>): void;
  schedulePlanSave(doc: PlanDocument): void;
  /** Issues a plan save still waiting for its timer, at once. */
  saveNow(): void;
  rereadRegister(accountId: string): Promise<void>;
  reloadAll(): Promise<void>;
}

export type AppMethods = Omit<App, 'data' | 'native' | 'rows' | 'quick' | 'planInput' | 'baseYear'>;

type BankAccountRecord = Omit<AppData['bankAccounts'][number], 'currency'> & { currency?: string | null };

type RecordListKey = 'stocks' | 'goals' | 'customs' | 'events';

/** Replaces the record with the same id where it stands, or appends a new one. */
function upsertById<T extends { id: string }>(list: readonly T[], record: T): T[] {
  const at = list.findIndex((item) => item.id === record.id);
  return at < 0 ? [...list, record] : list.map((item, i) => (i === at ? record : item));
}

function withoutId<T extends { id: string }>(list: readonly T[], id: string): T[] {
  return list.filter((item) => item.id !== id);
}

function withList<K extends RecordListKey>(data: AppData, key: K, list: AppData[K]): AppData {
  const next = { ...data };
  next[key] = list;
  return next;
}

/** Upsert and delete of one planning list: the snapshot first, then the background write. */
function listEdits<K extends RecordListKey>(
  state: StateAccess,
  key: K,
  write: (record: AppData[K][number]) => Promise<unknown>,
  remove: (id: string) => Promise<unknown>,
) {
  type Item = AppData[K][number];
  return {
    upsert(record: Item): void {
      state.update((d) => withList(d, key, upsertById<Item>(d[key], record) as AppData[K]));
      state.background(() => write(record));
    },
    remove(id: string): void {
      state.update((d) => withList(d, key, withoutId<Item>(d[key], id) as AppData[K]));
      state.background(() => remove(id));
    },
  };
}

function clampRuns(runs: number): number {
  const whole = Number.isFinite(runs) ? Math.round(runs) : MIN_SIMULATION_RUNS;
  return Math.min(MAX_SIMULATION_RUNS, Math.max(MIN_SIMULATION_RUNS, whole));
}

/** The method table handed to every page, bound to one state. */
export function appMethods(state: StateAccess): AppMethods {
  const { client } = state;
  const stocks = listEdits(state, 'stocks', (lot) => client.upsertStock(lot), (id) => client.deleteStock(id));
  const goals = listEdits(state, 'goals', (goal) => client.upsertGoal(goal), (id) => client.deleteGoal(id));
  const customs = listEdits(state, 'customs', (a) => client.upsertCustomAccount(a), (id) => client.deleteCustomAccount(id));
  const events = listEdits(state, 'events', (e) => client.upsertEvent(e), (id) => client.deleteEvent(id));
  return {
    patchDoc(edit) {
      const copy = JSON.parse(JSON.stringify(state.data().doc)) as PlanDocument;
      edit(copy);
      state.update((d) => ({ ...d, doc: copy }));
      state.schedulePlanSave(copy);
    },

    addBank() {
      const account = { id: crypto.randomUUID(), type: 'Savings', name: 'New account', openingBalanceCents: 0 };
      state.update((d) => ({
        ...d,
        bankAccounts: [...d.bankAccounts, account],
        txns: { ...d.txns, [account.id]: [] },
      }));
      state.background(() => client.createBankAccount({ ...account }));
      return account.id;
    },
    updateBank(id, patch) {
      state.update((d) => ({
        ...d,
        bankAccounts: d.bankAccounts.map((a) =>
          // A currency patched to empty or null returns the account to the home currency.
          a.id === id ? withoutEmptyCurrency(mergePatch<BankAccountRecord>(a, patch)) : a,
        ),
      }));
      state.background(() => client.updateBankAccount(id, patch));
    },
    deleteBank(id) {
      state.update((d) => {
        const txns = { ...d.txns };
        delete txns[id];
        return { ...d, bankAccounts: withoutId(d.bankAccounts, id), txns };
      });
      state.background(() => client.deleteBankAccount(id));
    },
    addTxn(entry) {
      const record = { ...entry, id: crypto.randomUUID(), importId: null };
      state.update((d) => ({
        ...d,
        txns: { ...d.txns, [entry.accountId]: [...(d.txns[entry.accountId] ?? []), record] },
      }));
      state.background(() => client.addTransaction({ ...record }));
      return record.id;
    },
    updateTxn(id, accountId, patch) {
      state.update((d) => ({
        ...d,
        txns: { ...d.txns, [accountId]: (d.txns[accountId] ?? []).map((t) => (t.id === id ? mergePatch(t, patch) : t)) },
      }));
      state.background(() => client.updateTransaction(id, patch));
    },
    deleteTxn(id, accountId) {
      state.update((d) => ({ ...d, txns: { ...d.txns, [accountId]: withoutId(d.txns[accountId] ?? [], id) } }));
      state.background(() => client.deleteTransaction(id));
    },

    stageStatement(accountId, filename, text) {
      const { bankAccounts, doc } = state.data();
      const account = bankAccounts.find((a) => a.id === accountId);
      // Statements from outside the US usually write the day first.
      const preferDayFirst = (account?.currency || doc.currency) !== 'USD';
      return client.stageStatement({ accountId, filename, text, preferDayFirst });
    },
    listImportBatches: (accountId) => client.listImportBatches(accountId),
    listImportIssues: (batchId) => client.listImportIssues(batchId),
    resolveImportIssue: (issueId, resolution) => client.resolveImportIssue(issueId, resolution),
    async commitImportBatch(batchId, accountId) {
      const result = await client.commitImportBatch(batchId);
      await state.rereadRegister(accountId);
      return result;
    },
    async rollbackImportBatch(batchId, accountId, mode) {
      const result = await client.rollbackImportBatch(batchId, mode);
      if (mode !== 'check') await state.rereadRegister(accountId);
      return result;
    },
    discardImportBatch: (batchId) => client.discardImportBatch(batchId),
    listReconciliations: (accountId) => client.listReconciliations(accountId),
    addReconciliation: (input) => client.addReconciliation(input),
    listRecurring: (accountId) => client.listRecurringRules(accountId),
    async upsertRecurring(rule) {
      await client.upsertRecurringRule(rule);
      await client.postDueRecurring(utcToday());
      // Entries that fell due in other accounts appear at the next load.
      await state.rereadRegister(rule.accountId);
    },
    async deleteRecurring(ruleId) {
      await client.deleteRecurringRule(ruleId);
    },

    upsertStock: stocks.upsert,
    deleteStock: stocks.remove,
    upsertGoal: goals.upsert,
    deleteGoal: goals.remove,
    upsertCustom: customs.upsert,
    deleteCustom: customs.remove,
    upsertEvent: events.upsert,
    deleteEvent: events.remove,

    runMC: (runs) => simulatePlan(state.planInput(), new Date().getFullYear(), clampRuns(runs)) ?? null,
    async importBackup(document) {
      state.saveNow();
      await client.importPrototype(document);
      await state.reloadAll();
    },
    async resetAll() {
      state.saveNow();
      await client.importPrototype(defaultBackupDocument());
      await state.reloadAll();
    },
    exportJson() {
      const document = buildBackupDocument(state.data());
      offerDownload(new Blob([JSON.stringify(document, null, 2)], { type: 'application/json' }), BACKUP_FILE_NAME);
    },
    async exportXlsx() {
      const document = buildBackupDocument(state.data());
      const rows = state.rows();
      // The workbook code is large and loaded only now. A failure reaches the caller, which
      // shows it: a user who believes a backup was written when none was is worse off than one
      // who is told.
      const { exportXlsxFile } = await import('../exchange/xlsx-io');
      await exportXlsxFile(document, rows);
    },
  };
}
