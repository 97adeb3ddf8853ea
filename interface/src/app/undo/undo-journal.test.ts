// Every undoable action against its exact inverse, on real SQLite and on the preview store, with
// the register read into the snapshot and without: the stored rows (row ids, creation and edit
// times included) and the snapshot after the undo are what they were before the action; a
// register not read keeps totals that agree with the Store's after the action too.
import { afterEach, describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../../db/node-sqlite';
import { defaultBackupDocument } from '../../model/backup-document';
import { MockClient } from '../../preview/mock-client';
import type { DataClient } from '../../store/data-client';
import { openStore } from '../../store/store';
import type { App } from '../app-data';
import { AppState } from '../app-state';
import { UNDO_LIMIT, UndoJournal, type UndoUnit } from './undo-journal';

const states: AppState[] = [];
afterEach(() => {
  for (const state of states.splice(0)) state.dispose();
});

type Db = ReturnType<typeof openNodeSqlite>;

/** One account with an imported, a typed and an edited entry, and two rules. */
async function seed(store: DataClient): Promise<void> {
  const entry = { accountId: 'a', memo: '', type: 'debit' as const, amountCents: 450, cleared: true };
  await store.addTransaction({ ...entry, id: 'imported', date: '2026-01-05', descr: 'Corner Coffee', importId: 'FIT1' });
  await store.addTransaction({ ...entry, id: 'typed', date: '2026-01-05', descr: 'Bakery', cleared: false });
  await store.addTransaction({ ...entry, id: 'edited', date: '2026-01-09', descr: 'Rent', importId: 'FIT2' });
  await store.updateTransaction('edited', { memo: 'March' });
  const rule = { accountId: 'a', memo: 'recurring', type: 'debit' as const, amountCents: 1000, frequency: 'monthly' as const, anchorDay: 1, active: true };
  await store.upsertRecurringRule({ ...rule, id: 'gym', descr: 'Gym', nextDate: '2099-01-01' });
  await store.upsertRecurringRule({ ...rule, id: 'paper', descr: 'Paper', nextDate: '2099-01-01' });
  // Weekly since 2000: opening posts 120 of its entries and leaves the rest for "Post the rest now".
  await store.upsertRecurringRule({ ...rule, id: 'allowance', descr: 'Allowance', frequency: 'weekly', anchorDay: 0, nextDate: ALLOWANCE_FROM });
}

const ALLOWANCE_FROM = '2000-01-03';

/** The allowance's entries still due after opening: weekly occurrences through today (UTC), less the 120 posted. */
function allowanceLeft(): string {
  const now = new Date();
  const today = Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate());
  const weeks = Math.floor((today - Date.parse(ALLOWANCE_FROM)) / (7 * 86_400_000)) + 1;
  return (weeks - 120).toLocaleString('en-US');
}

/** The household on a fresh SQLite database, and every stored row of it. */
async function seededStore(): Promise<{ client: DataClient; rows: () => Promise<unknown[]> }> {
  const db: Db = openNodeSqlite();
  const store = await openStore(db);
  // A plan first, so opening does not replace the household with the default one.
  await store.importPrototype(defaultBackupDocument());
  await store.createBankAccount({ id: 'a', type: 'Checking', name: 'A' });
  await seed(store);
  const rows = async () => [
    ...(await db.select('SELECT rowid, * FROM bank_transaction ORDER BY rowid')),
    ...(await db.select('SELECT rowid, * FROM recurring_rule ORDER BY rowid')),
  ];
  return { client: store, rows };
}

/** The household in the preview store, and everything it holds of it. */
async function seededPreview(): Promise<{ client: DataClient; rows: () => Promise<unknown[]> }> {
  const client = new MockClient();
  const { memory } = client;
  memory.accounts = [{ id: 'a', type: 'Checking', name: 'A', openingBalanceCents: 0 }];
  memory.recurring = [];
  memory.txns = { a: [] };
  await seed(client);
  const rows = async () => structuredClone([memory.txns, [...memory.modified], memory.recurring]);
  return { client, rows };
}

async function opened(client: DataClient, read = true): Promise<{ state: AppState; app: () => App }> {
  const state = new AppState(client, false);
  states.push(state);
  await state.open();
  if (state.error !== null) throw new Error(state.error);
  // As a page that needs every row does; the Banking page reads a page at a time instead.
  if (read) await state.app!.readRegisters();
  return { state, app: () => state.app! };
}

/** Account a's totals as the Store sums them. */
async function storedTotals(client: DataClient) {
  const { accountId: _, ...totals } = (await client.registerTotals()).find((found) => found.accountId === 'a')!;
  return totals;
}

// [action, what it does, the label Undo offers]
const ACTIONS: [string, (app: App) => unknown, string][] = [
  ['deleting an imported entry', (app) => app.deleteTxn('imported', 'a'), 'Deleted "Corner Coffee"'],
  ['deleting an entry edited before', (app) => app.deleteTxn('edited', 'a'), 'Deleted "Rent"'],
  ['deleting the entry added last', (app) => app.deleteTxn('typed', 'a'), 'Deleted "Bakery"'],
  ['editing an imported entry never edited', (app) => app.updateTxn('imported', 'a', { descr: 'Coffee', amountCents: 500, date: '2026-01-06' }), 'Edited "Corner Coffee"'],
  ['editing an entry edited before', (app) => app.updateTxn('edited', 'a', { type: 'credit' }), 'Edited "Rent"'],
  ['unclearing an entry', (app) => app.updateTxn('imported', 'a', { cleared: false }), 'Marked "Corner Coffee" uncleared'],
  ['clearing an entry', (app) => app.updateTxn('typed', 'a', { cleared: true }), 'Marked "Bakery" cleared'],
  ['deleting a rule', (app) => app.deleteRecurring('gym', 'a'), 'Deleted rule "Gym"'],
  ['posting the recurring entries still due', (app) => app.postRecurringBacklog('a'), `Posted ${allowanceLeft()} recurring entries`],
];

describe.each([
  ['SQLite', seededStore, true],
  ['the preview store', seededPreview, true],
  ['SQLite, the register not read', seededStore, false],
  ['the preview store, the register not read', seededPreview, false],
])('undo on %s', (_, seeded, read) => {
  it.each(ACTIONS)('takes back %s exactly', async (_name, act, label) => {
    const { client, rows } = await seeded();
    const { state, app } = await opened(client, read);
    const rowsBefore = await rows();
    const snapshotBefore = structuredClone(app().data.txns);
    const totalsBefore = structuredClone(app().data.registerTotals);
    const rulesBefore = await app().listRecurring('a');

    await act(app());
    await state.flush();
    expect(await rows()).not.toEqual(rowsBefore);
    expect(app().undoable?.label).toBe(label);
    if (!read) expect(app().data.registerTotals!.a).toEqual(await storedTotals(client));

    await app().undo();
    await state.flush();
    expect(await rows()).toEqual(rowsBefore);
    expect(app().data.txns).toEqual(snapshotBefore);
    expect(app().data.registerTotals).toEqual(totalsBefore);
    expect(await app().listRecurring('a')).toEqual(rulesBefore);
    expect(app().undoable).toBeNull();
  });

  it('takes back several actions newest first', async () => {
    const { client, rows } = await seeded();
    const { state, app } = await opened(client, read);
    const rowsBefore = await rows();
    app().updateTxn('imported', 'a', { descr: 'Coffee' });
    app().deleteTxn('imported', 'a');
    app().updateTxn('typed', 'a', { cleared: true });
    await app().deleteRecurring('paper', 'a');
    for (const label of ['Deleted rule "Paper"', 'Marked "Bakery" cleared', 'Deleted "Coffee"', 'Edited "Corner Coffee"']) {
      expect(app().undoable?.label).toBe(label);
      await app().undo();
    }
    await state.flush();
    expect(await rows()).toEqual(rowsBefore);
    expect(app().undoable).toBeNull();
    await app().undo(); // nothing left: changes nothing
    expect(await rows()).toEqual(rowsBefore);
  });
});

describe('the journal', () => {
  it('forgets an action that changed nothing, and everything after a rollback or a deleted account', async () => {
    const { client } = await seededStore();
    const { app } = await opened(client);
    app().updateTxn('nope', 'a', { cleared: true });
    app().updateTxn('typed', 'a', {});
    expect(app().undoable).toBeNull();
    app().deleteTxn('typed', 'a');
    expect(app().undoable).not.toBeNull();
    await app().rollbackImportBatch('no-batch', 'a', 'everything').catch(() => {});
    app().deleteTxn('imported', 'a');
    app().deleteBank('a');
    expect(app().undoable).toBeNull();
  });

  it(`keeps the newest ${UNDO_LIMIT} units and says so after each change`, async () => {
    let changes = 0;
    const journal = new UndoJournal(() => changes++);
    const unit = (n: number): UndoUnit => ({ label: `#${n}`, undo: async () => {} });
    for (let n = 1; n <= UNDO_LIMIT + 2; n++) journal.record(unit(n));
    journal.record(null);
    expect(changes).toBe(UNDO_LIMIT + 2);
    const taken: string[] = [];
    for (let unitTaken = journal.take(); unitTaken; unitTaken = journal.take()) taken.push(unitTaken.label);
    expect(taken).toHaveLength(UNDO_LIMIT);
    expect(taken[0]).toBe(`#${UNDO_LIMIT + 2}`);
    expect(taken.at(-1)).toBe('#3');
  });
});
