// The Store: the one way the interface reads and writes the database. Each method is the
// function of the module that owns its records, bound to the connection: a new read or write is
// written once, in its module, and named once here.
import type { SqlConnection } from '../db/sql';
import * as banking from './bank-accounts';
import * as household from './household-backup';
import { runMigrations } from './migrations';
import * as history from './net-worth-history';
import { onFirstCall } from './on-first-call';
import * as planning from './planning-records';
import * as reconciliations from './reconciliations';
import * as backlog from './recurring-backlog';
import * as images from './record-images';
import * as rules from './recurring-rules';
import * as register from './register';
import * as pages from './register-pages';
import * as totals from './register-totals';

const backupImport = () => import('./backup-import');
const pipeline = () => import('./import/pipeline');
const profiles = () => import('./mapping-profiles');

// `never[]` accepts every argument list, so any module function fits.
type DbFunction = (db: SqlConnection, ...args: never[]) => unknown;

/** A module function with its connection argument already given. */
type WithoutDb<F> = F extends (db: SqlConnection, ...args: infer A) => infer R ? (...args: A) => R : never;

/** The table of module functions, each bound to one connection. */
type Bound<T extends Record<string, DbFunction>> = { [K in keyof T]: WithoutDb<T[K]> };

function bindAll<T extends Record<string, DbFunction>>(db: SqlConnection, table: T): Bound<T> {
  const bound: Record<string, unknown> = {};
  for (const [name, fn] of Object.entries(table)) {
    bound[name] = (...args: never[]) => fn(db, ...args);
  }
  return bound as Bound<T>;
}

const STORE_METHODS = {
  // Plan document and planning records.
  getPlanDoc: planning.getPlanDoc,
  savePlanDoc: planning.savePlanDoc,
  listCustomAccounts: planning.listCustomAccounts,
  upsertCustomAccount: planning.upsertCustomAccount,
  deleteCustomAccount: planning.deleteCustomAccount,
  listStocks: planning.listStocks,
  upsertStock: planning.upsertStock,
  deleteStock: planning.deleteStock,
  listGoals: planning.listGoals,
  upsertGoal: planning.upsertGoal,
  deleteGoal: planning.deleteGoal,
  listEvents: planning.listEvents,
  upsertEvent: planning.upsertEvent,
  deleteEvent: planning.deleteEvent,
  toPlanInput: planning.toPlanInput,
  importPrototype: onFirstCall(backupImport, 'importPrototype'),

  // What a backup carries beyond the loaded snapshot, and the counts it is described by.
  readHouseholdTrail: household.readHouseholdTrail,
  countHousehold: household.countHousehold,

  // Bank accounts, register entries and balances.
  listBankAccounts: banking.listBankAccounts,
  createBankAccount: banking.createBankAccount,
  updateBankAccount: banking.updateBankAccount,
  deleteBankAccount: banking.deleteBankAccount,
  accountBalances: banking.accountBalances,
  registerTotals: totals.registerTotals,
  listUnusualEntries: totals.listUnusualEntries,
  listTransactions: register.listTransactions,
  registerPage: pages.registerPage,
  addTransaction: register.addTransaction,
  updateTransaction: register.updateTransaction,
  deleteTransaction: register.deleteTransaction,
  importStatementEntries: register.importStatementEntries,
  transactionImage: images.transactionImage,
  restoreTransaction: images.restoreTransaction,

  // Reconciliations and the net-worth history.
  listReconciliations: reconciliations.listReconciliations,
  addReconciliation: reconciliations.addReconciliation,
  listNetWorthSnapshots: history.listNetWorthSnapshots,
  recordNetWorthSnapshot: history.recordNetWorthSnapshot,

  // Recurring rules.
  listRecurringRules: rules.listRecurringRules,
  upsertRecurringRule: rules.upsertRecurringRule,
  deleteRecurringRule: rules.deleteRecurringRule,
  recurringRuleImage: images.recurringRuleImage,
  restoreRecurringRule: images.restoreRecurringRule,
  postDueRecurring: rules.postDueRecurring,
  countRecurringBacklog: backlog.countRecurringBacklog,
  postRecurringBacklog: backlog.postRecurringBacklog,
  undoRecurringBacklog: backlog.undoRecurringBacklog,

  // Statement import: staging (and getting it ready before a file comes), review, commit, rollback,
  // discard, the import log and its evidence.
  prepareStatementImport: onFirstCall(pipeline, 'prepareStatementImport'),
  stageStatement: onFirstCall(pipeline, 'stageStatement'),
  listImportBatches: onFirstCall(pipeline, 'listImportBatches'),
  listImportIssues: onFirstCall(pipeline, 'listImportIssues'),
  listStagedRows: onFirstCall(pipeline, 'listStagedRows'),
  decideStagedRow: onFirstCall(pipeline, 'decideStagedRow'),
  resolveImportIssue: onFirstCall(pipeline, 'resolveImportIssue'),
  resolveImportIssues: onFirstCall(pipeline, 'resolveImportIssues'),
  commitImportBatch: onFirstCall(pipeline, 'commitImportBatch'),
  rollbackImportBatch: onFirstCall(pipeline, 'rollbackImportBatch'),
  discardImportBatch: onFirstCall(pipeline, 'discardImportBatch'),
  verifyImportLog: onFirstCall(pipeline, 'verifyImportLog'),
  purgeImportEvidence: onFirstCall(pipeline, 'purgeImportEvidence'),

  // Remembered CSV layouts.
  listMappingProfiles: onFirstCall(profiles, 'listMappingProfiles'),
  saveMappingProfile: onFirstCall(profiles, 'saveMappingProfile'),
  deleteMappingProfile: onFirstCall(profiles, 'deleteMappingProfile'),
} satisfies Record<string, DbFunction>;

/** The Store's methods over one connection. */
export type Store = Bound<typeof STORE_METHODS>;

/** The Store over a connection already at the current schema. */
export function storeOver(db: SqlConnection): Store {
  return bindAll(db, STORE_METHODS);
}

/** Migrates the database to the current schema, then hands out the Store over it. */
export async function openStore(db: SqlConnection): Promise<Store> {
  await runMigrations(db);
  return storeOver(db);
}
