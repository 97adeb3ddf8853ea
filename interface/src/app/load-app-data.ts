// Reads the snapshot from the backend in a fixed order, so due recurring entries are posted
// before the registers are summed and today's net worth is recorded before the history. The
// registers' rows are not part of it: a page reads them when it first shows them.
// No stored value can keep the program from opening: a list that cannot be read or a total that
// is not a number is named in the load's notes, a record that cannot be used is left out and
// listed with its reason (so it can be deleted), and only a database that cannot be read at all
// fails the load.
import { netWorth } from '../engine/net-worth';
import { defaultBackupDocument } from '../model/backup-document';
import type { PlanDocument } from '../model/plan-document';
import type { BankAccount, BankTransaction } from '../model/records';
import { NO_ENTRIES_TOTALS, withEntryCounted, type RegisterTotals } from '../model/register-totals';
import { recordProblem, type RecordOf } from '../model/record-checks';
import type { DataClient } from '../store/data-client';
import type { AppData, LeftOutRecord, LoadedKind } from './app-data';
import { utcToday } from '../model/utc-today';
import { plainFailureText } from './widgets';

/** The note when the stored plan settings are not a plan. */
export const PLAN_UNREADABLE_NOTE =
  'Your plan settings in the data file could not be read, so the starting settings are shown; changing one of them ' +
  'replaces the stored settings.';
/** The note when today's total cannot be recorded. */
export const TOTAL_UNRECORDED_NOTE =
  "Today's net worth was not added to the history: the total is not a number Tallowmere can record.";

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** True when every part of the plan the pages read is there (its figures the engine tolerates). */
function isPlanDocument(value: unknown): value is PlanDocument {
  if (!isObject(value) || typeof value.currency !== 'string') return false;
  const { profile, assumptions, socialSecurity, otherIncome, accounts } = value;
  return (
    isObject(profile) && isObject(profile.partner) && isObject(assumptions) && isObject(socialSecurity) &&
    isObject(otherIncome) && isObject(accounts) && isObject(accounts.pension) &&
    (value.rates === undefined || isObject(value.rates))
  );
}

/** Collects what the load left out, in the order met. */
class LoadNotes {
  readonly notes: string[] = [];
  readonly leftOut: LeftOutRecord[] = [];

  /** The read's result, or `fallback` with a note naming `what` when it fails. */
  async attempt<T>(what: string, read: () => Promise<T>, fallback: T): Promise<T> {
    try {
      return await read();
    } catch (failure) {
      console.error(`[tallowmere] ${what} failed:`, failure);
      this.notes.push(`${what[0].toUpperCase()}${what.slice(1)} failed (${plainFailureText(failure)}).`);
      return fallback;
    }
  }

  /** The records that can be used; those that cannot are kept aside, each named with its reason. */
  usable<K extends LoadedKind, T extends RecordOf[K] & { id: string }>(kind: K, records: T[], where = ''): T[] {
    const kept: T[] = [];
    for (const record of records) {
      const found = recordProblem(kind, record);
      if (found === null) kept.push(record);
      else this.leftOut.push({ kind, id: record.id, record: `${found.record}${where}`, problem: found.problem });
    }
    return kept;
  }
}

/**
 * Every account's register totals from the database. Entries the database cannot vouch for are
 * read and checked one by one: the usable ones are counted, the rest left out and listed.
 */
export async function sumRegisters(client: DataClient, accounts: readonly BankAccount[], notes = new LoadNotes()): Promise<Record<string, RegisterTotals>> {
  const [sums, unusual] = await Promise.all([client.registerTotals(), client.listUnusualEntries()]);
  const totals: Record<string, RegisterTotals> = {};
  for (const account of accounts) totals[account.id] = NO_ENTRIES_TOTALS;
  for (const { accountId, ...sum } of sums) if (accountId in totals) totals[accountId] = sum;
  for (const account of accounts) {
    const own = unusual.filter((entry) => entry.accountId === account.id).map((entry) => ({ ...entry, cleared: entry.cleared === 1 }));
    for (const entry of notes.usable('entry', own, ` of bank account "${account.name}"`)) {
      totals[account.id] = withEntryCounted(totals[account.id], entry);
    }
  }
  return totals;
}

/** The entries of an account's register that can be shown; `recordProblem` names the rest, as the load did. */
export function usableEntries(entries: BankTransaction[]): BankTransaction[] {
  return entries.filter((entry) => recordProblem('entry', entry) === null);
}

async function loadPlanDoc(client: DataClient, notes: LoadNotes): Promise<PlanDocument> {
  let doc: unknown;
  try {
    doc = await client.getPlanDoc();
  } catch (failure) {
    // Text that is not JSON is a stored value; anything else means the database cannot be read.
    if (!(failure instanceof SyntaxError)) throw failure;
    console.error('[tallowmere] the stored plan is not JSON:', failure);
    doc = undefined;
  }
  if (doc === null) {
    // A fresh database: the default document is imported once.
    await client.importPrototype(defaultBackupDocument());
    doc = await client.getPlanDoc();
    if (!doc) throw new Error('the default plan could not be stored');
  }
  if (isPlanDocument(doc)) return doc;
  notes.notes.push(PLAN_UNREADABLE_NOTE);
  // Fetched only here: the backup reader brings the import log's hashing, which no launch with a
  // readable plan needs before its first frame.
  const { readBackupDocument } = await import('../model/backup-reading');
  return readBackupDocument(defaultBackupDocument()).planDoc;
}

/** Loads every record; on a fresh database the default document is imported first. */
export async function loadAppData(client: DataClient, now: Date = new Date()): Promise<AppData> {
  const today = utcToday(now);
  const notes = new LoadNotes();
  const doc = await loadPlanDoc(client, notes);
  await notes.attempt('posting the recurring entries due today', () => client.postDueRecurring(today), 0);
  const listed = await notes.attempt('reading your bank accounts', () => client.listBankAccounts(), []);
  const bankAccounts = notes.usable('bankAccount', listed);
  // The registers themselves are read when a page first shows them (`readRegisters`).
  const registerTotals = await notes.attempt('reading your registers', () => sumRegisters(client, bankAccounts, notes), {});
  const stocks = notes.usable('stockLot', await notes.attempt('reading your stock lots', () => client.listStocks(), []));
  const goals = notes.usable('goal', await notes.attempt('reading your goals', () => client.listGoals(), []));
  const customs = notes.usable(
    'retirementAccount',
    await notes.attempt('reading your retirement accounts', () => client.listCustomAccounts(), []),
  );
  const events = notes.usable('oneTimeEvent', await notes.attempt('reading your one-time events', () => client.listEvents(), []));
  const data: AppData = { doc, bankAccounts, txns: {}, registerTotals, stocks, goals, customs, events, snapshots: [] };
  const total = Math.round(netWorth(data) * 100);
  // Beyond 2^53 cents the total is no longer a whole number of cents, and non-finite totals
  // would reach the database as null.
  if (Number.isSafeInteger(total)) {
    await notes.attempt("recording today's net worth", () => client.recordNetWorthSnapshot(today, total), undefined);
  } else {
    notes.notes.push(TOTAL_UNRECORDED_NOTE);
  }
  const snapshots = await notes.attempt('reading the net-worth history', () => client.listNetWorthSnapshots(), []);
  return {
    ...data,
    snapshots,
    ...(notes.notes.length > 0 ? { loadNotes: notes.notes } : {}),
    ...(notes.leftOut.length > 0 ? { leftOut: notes.leftOut } : {}),
  };
}
