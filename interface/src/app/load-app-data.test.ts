import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { defaultBackupDocument } from '../model/backup-document';
import { readBackupDocument } from '../model/backup-reading';
import { sampleData } from '../model/sample-data';
import { openStore } from '../store/store';
import { loadAppData, PLAN_UNREADABLE_NOTE, TOTAL_UNRECORDED_NOTE } from './load-app-data';
import { utcToday } from '../model/utc-today';

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

/** The sample household in a database whose values cross as through the shell's bridge, spoilt by `sql`. */
async function household(...sql: string[]) {
  const db = openNodeSqlite(':memory:', { bridgeValues: true });
  const store = await openStore(db);
  await store.importPrototype(sampleData());
  for (const statement of sql) db.raw.exec(statement);
  return { db, store };
}

const todays = (db: ReturnType<typeof openNodeSqlite>) =>
  db.raw.prepare('SELECT net_worth_cents AS cents FROM net_worth_snapshot WHERE snap_date = ?').all(utcToday());

describe('a stored value that cannot be used', () => {
  const rules = '(at most 1,000,000,000,000)';
  it.each([
    [
      // The backup of the report: before, the total became infinite, reached the database as
      // null and failed the load at every launch.
      'a stock lot of 1e308 shares',
      "UPDATE stock_lot SET shares = 1e308 WHERE ticker = 'AAPL'",
      [['stockLot', '2', 'stock lot "AAPL"', `the shares figure (1e+308) is beyond what Tallowmere can use ${rules}`]],
    ],
    [
      'a goal target beyond a trillion',
      "UPDATE goal SET target_cents = 1e20 WHERE label = 'Emergency fund'",
      [['goal', '1', 'goal "Emergency fund"', `the target figure (1000000000000000000) is beyond what Tallowmere can use ${rules}`]],
    ],
    [
      'a retirement balance stored as text',
      "UPDATE custom_account SET balance = 'plenty' WHERE id = 'a2'",
      [['retirementAccount', 'a2', 'retirement account "401(k) Roth"', 'the balance figure ("plenty") is not a number']],
    ],
    [
      'two register entries of impossible amounts',
      "UPDATE bank_transaction SET amount_cents = 9e18 WHERE id IN ('t1', 't3')",
      ['t1', 't3'].map((id) => ['entry', id, expect.stringMatching(/^register entry ".*" of 2026-07-\d\d of bank account "Primary Checking"$/), `the amount figure (90000000000000000) is beyond what Tallowmere can use ${rules}`]),
    ],
  ])('leaves out %s, lists it, opens with the rest and records a finite total', async (_, spoil, leftOut) => {
    const { db, store } = await household();
    const clean = await loadAppData(store);
    db.raw.exec(spoil);
    const data = await loadAppData(store);
    expect(data.leftOut).toEqual(leftOut.map(([kind, id, record, problem]) => ({ kind, id, record, problem })));
    expect(data).not.toHaveProperty('loadNotes');
    const entries = (d: typeof data) => Object.values(d.registerTotals ?? {}).reduce((sum, totals) => sum + totals.count, 0);
    const count = (d: typeof data) => [d.stocks, d.goals, d.customs].reduce((sum, list) => sum + list.length, entries(d));
    expect(count(data)).toBe(count(clean) - leftOut.length);
    const [{ cents }] = todays(db) as [{ cents: unknown }];
    expect(Number.isSafeInteger(cents)).toBe(true);
    expect(data.snapshots.at(-1)).toEqual({ date: utcToday(), netWorthCents: cents });
  });

  it.each([
    ['not JSON', "UPDATE plan_doc SET json = '{\"currency\": '"],
    ['a list', "UPDATE plan_doc SET json = '[1, 2]'"],
    ['missing its profile', "UPDATE plan_doc SET json = json_remove(json, '$.profile')"],
  ])('shows the starting plan settings when the stored ones are %s, keeping every record', async (_, spoil) => {
    const { db, store } = await household(spoil);
    const stored = db.raw.prepare('SELECT json FROM plan_doc').get();
    const data = await loadAppData(store);
    expect(data.loadNotes).toEqual([PLAN_UNREADABLE_NOTE]);
    expect(data.doc).toEqual(readBackupDocument(defaultBackupDocument()).planDoc);
    expect(data.bankAccounts.map((a) => a.id)).toEqual(['chk1', 'sav1', 'gbp1']);
    // Nothing was replaced: the default plan is only shown, never imported over the household.
    expect(db.raw.prepare('SELECT json FROM plan_doc').get()).toEqual(stored);
    expect(db.raw.prepare('SELECT count(*) AS n FROM stock_lot').get()).toEqual({ n: 3 });
  });

  it('records no point for a total that is not a finite number of cents, and says so', async () => {
    const { db, store } = await household("UPDATE plan_doc SET json = json_set(json, '$.rates.GBP', 1e308)");
    const data = await loadAppData(store);
    expect(data.loadNotes).toEqual([TOTAL_UNRECORDED_NOTE]);
    expect(todays(db)).toEqual([]);
    expect(data.snapshots).toEqual([]);
  });
});

describe('a read that fails', () => {
  it('leaves that list out with a note and opens with the rest', async () => {
    const { store } = await household();
    store.listGoals = () => Promise.reject(new Error('database is locked'));
    store.postDueRecurring = () => Promise.reject(new Error('UNIQUE constraint failed: bank_transaction.id'));
    const data = await loadAppData(store);
    expect(data.loadNotes).toEqual([
      'Posting the recurring entries due today failed (the data breaks one of the rules it must follow, so nothing was changed).',
      'Reading your goals failed (the data file is busy — try again in a moment).',
    ]);
    expect([data.goals, data.stocks.length, data.bankAccounts.length]).toEqual([[], 3, 3]);
  });

  it('fails the whole load when the plan cannot be read from the database at all', async () => {
    const { store } = await household();
    const failure = new Error('file is not a database');
    store.getPlanDoc = () => Promise.reject(failure);
    await expect(loadAppData(store)).rejects.toBe(failure);
  });

  it('says nothing when everything was read', async () => {
    const { store } = await household();
    expect(await loadAppData(store)).not.toHaveProperty('loadNotes');
  });
});
