import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { formatHomeMoney } from '../engine/money-format';
import { sampleData } from '../model/sample-data';
import { MockClient } from '../preview/mock-client';
import type { DataClient } from '../store/data-client';
import { openStore } from '../store/store';
import type { App } from './app-data';
import { registerSize } from '../engine/net-worth';
import { AppState, RELOAD_FAILED_MESSAGE, WRITE_FAILED_MESSAGE } from './app-state';
import { utcToday } from '../model/utc-today';

/** Wraps a client so that every call is recorded by name, in order. */
function recording<C extends object>(client: C): { client: C; calls: string[] } {
  const calls: string[] = [];
  const proxy = new Proxy(client, {
    get(target, key, receiver) {
      const value = Reflect.get(target, key, receiver);
      if (typeof value !== 'function') return value;
      return (...args: unknown[]) => {
        calls.push(String(key));
        return (value as (...a: unknown[]) => unknown).apply(target, args);
      };
    },
  });
  return { client: proxy, calls };
}

async function opened(client: DataClient, native = false): Promise<{ state: AppState; app: () => App }> {
  const state = new AppState(client, native);
  await state.open();
  if (state.error !== null) throw new Error(state.error);
  return { state, app: () => state.app! };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('loading', () => {
  it('reads everything in the fixed order and records today before reading the history', async () => {
    const { client, calls } = recording(new MockClient());
    const { state } = await opened(client);
    expect(calls).toEqual([
      'getPlanDoc',
      'postDueRecurring',
      'listBankAccounts',
      'registerTotals',
      'listUnusualEntries',
      'listStocks',
      'listGoals',
      'listCustomAccounts',
      'listEvents',
      'recordNetWorthSnapshot',
      'listNetWorthSnapshots',
    ]);
    // The sample household: eight invented months and today's point of 409,444.366 units.
    const snapshots = state.data!.snapshots;
    expect(snapshots).toHaveLength(9);
    expect(snapshots.at(-1)).toEqual({ date: utcToday(), netWorthCents: 40944437 });
    // The registers' rows come when a page asks for them, each account's once.
    expect(state.data!.txns).toEqual({});
    await Promise.all([state.app!.readRegisters(), state.app!.readRegisters()]);
    expect(calls.filter((call) => call === 'listTransactions')).toHaveLength(3);
    expect(Object.keys(state.data!.txns)).toEqual(['chk1', 'sav1', 'gbp1']);
    state.dispose();
  });

  it('fills a fresh database with the default plan and one snapshot worth 0', async () => {
    const { client, calls } = recording(await openStore(openNodeSqlite()));
    const { state } = await opened(client, true);
    expect(calls.slice(0, 4)).toEqual(['getPlanDoc', 'importPrototype', 'getPlanDoc', 'postDueRecurring']);
    const data = state.data!;
    expect(data.bankAccounts.map((b) => [b.name, b.openingBalanceCents])).toEqual([
      ['Checking', 0],
      ['Savings', 0],
    ]);
    expect(data.customs.map((c) => [c.id, c.balance])).toEqual([
      ['a1', 0],
      ['a2', 0],
      ['a3', 0],
    ]);
    expect([data.stocks, data.goals, data.events]).toEqual([[], [], []]);
    expect(data.snapshots).toEqual([{ date: utcToday(), netWorthCents: 0 }]);
    expect(state.app!.native).toBe(true);
    state.dispose();
  });

  it('keeps one snapshot per UTC day, replaced by the latest launch', async () => {
    const store = await openStore(openNodeSqlite());
    const first = await opened(store);
    first.app().upsertGoal({ id: 'g', label: 'x', targetCents: 1, currentCents: 0, deadlineYear: null });
    first.app().upsertCustom({ ...first.app().data.customs[0]!, balance: 1234.5 });
    await first.state.flush();
    first.state.dispose();
    const second = await opened(store);
    expect(second.state.data!.snapshots).toEqual([{ date: utcToday(), netWorthCents: 123450 }]);
    second.state.dispose();
  });

  it('keeps the failure for the error screen when loading fails, its text in plain words', async () => {
    const client = new MockClient();
    const failure = new Error('file is not a database');
    // The first read: a database that cannot be read at all fails the load.
    client.getPlanDoc = () => Promise.reject(failure);
    const state = new AppState(client, false);
    await state.open();
    expect(state.app).toBeNull();
    expect([state.openFailure, state.error]).toEqual([failure, 'the data file is damaged or is not a Tallowmere database']);
  });
});

describe('optimistic writes', () => {
  let consoleError: ReturnType<typeof vi.spyOn>;
  beforeEach(() => {
    consoleError = vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => consoleError.mockRestore());

  it('changes the snapshot at once and writes in the background, in order, on the real Store', async () => {
    const store = await openStore(openNodeSqlite());
    const { state, app } = await opened(store);
    const id = app().addBank();
    app().updateBank(id, { name: 'Travel', currency: 'EUR' });
    const entryId = app().addTxn({
      accountId: id,
      date: '2026-01-02',
      descr: 'Deposit',
      memo: '',
      type: 'credit',
      amountCents: 5000,
      cleared: false,
    });
    app().updateTxn(entryId, id, { cleared: true });
    app().upsertStock({ id: 's1', ticker: 'VOO', shares: 2, buyPrice: 10, currentPrice: 12 });
    // Nothing awaited yet: the screen already shows every change.
    expect(app().data.bankAccounts.at(-1)).toEqual({ id, type: 'Savings', name: 'Travel', openingBalanceCents: 0, currency: 'EUR' });
    expect(app().data.txns[id]![0]!.cleared).toBe(true);
    expect(app().data.stocks).toHaveLength(1);
    await state.flush();
    expect((await store.listBankAccounts()).at(-1)).toEqual(app().data.bankAccounts.at(-1));
    expect(await store.listTransactions(id)).toEqual(app().data.txns[id]);
    expect(await store.listStocks()).toEqual(app().data.stocks);
    app().deleteBank(id);
    await state.flush();
    expect(await store.listBankAccounts()).toHaveLength(2);
    expect(state.error).toBeNull();
    state.dispose();
  });

  it.each([
    ['an internal failure', new Error('SQLITE_MISUSE'), WRITE_FAILED_MESSAGE],
    [
      'a full disk, in the shell\'s words',
      new Error('The disk is full, so Tallowmere cannot open or save its data in /d. Free some space on that disk, then try again.'),
      'A save failed: The disk is full, so Tallowmere cannot open or save its data in /d. Free some space on that disk, then try ' +
        'again. Your last change may not have persisted.',
    ],
  ])('keeps the change on screen and raises the banner when a write fails with %s', async (_, failure, banner) => {
    const client = new MockClient();
    client.upsertGoal = () => Promise.reject(failure);
    const { state, app } = await opened(client);
    app().upsertGoal({ id: 'new', label: 'Boat', targetCents: 100, currentCents: 0, deadlineYear: null });
    await settle();
    expect(state.error).toBe(banner);
    expect(app().data.goals.map((g) => g.label)).toContain('Boat');
    expect(consoleError).toHaveBeenCalledWith('[tallowmere] write failed:', expect.any(Error));
    state.dispose();
  });
});

describe('timers', () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] }));
  afterEach(() => vi.useRealTimers());

  it('turns ten quick edits into one save 400 ms after the last and one simulation after 150 ms', async () => {
    const client = new MockClient();
    const save = vi.spyOn(client, 'savePlanDoc');
    const state = new AppState(client, false);
    await state.open();
    await vi.advanceTimersByTimeAsync(200); // the simulation after loading
    const simulations: unknown[] = [];
    state.subscribe(() => {
      if (state.quick !== simulations.at(-1)) simulations.push(state.quick);
    });
    simulations.push(state.quick);
    for (let i = 1; i <= 10; i++) {
      state.app!.patchDoc((doc) => {
        doc.profile.age = 40 + i;
      });
      await vi.advanceTimersByTimeAsync(100);
    }
    expect(save).not.toHaveBeenCalled();
    expect(simulations).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(50); // 150 ms after the last edit
    expect(simulations).toHaveLength(2);
    expect(save).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(250); // 400 ms after the last edit
    expect(save).toHaveBeenCalledTimes(1);
    expect(save.mock.calls[0]![0].profile.age).toBe(50);
    expect(state.app!.data.doc.profile.age).toBe(50);
    state.dispose();
  });

  it('writes a pending plan edit when the page closes', async () => {
    const store = await openStore(openNodeSqlite());
    const state = new AppState(store, true);
    await state.open();
    state.app!.patchDoc((doc) => {
      doc.profile.name = 'Ines';
    });
    await state.flush();
    expect((await store.getPlanDoc())!.profile.name).toBe('Ines');
    state.dispose();
  });

  it('lets a whole-state import win over a plan edit still waiting for its timer', async () => {
    const store = await openStore(openNodeSqlite());
    const state = new AppState(store, true);
    await state.open();
    state.app!.patchDoc((doc) => {
      doc.profile.name = 'Edited';
    });
    await state.app!.importBackup(sampleData());
    await vi.advanceTimersByTimeAsync(1000);
    await state.flush();
    expect((await store.getPlanDoc())!.profile.name).toBe('Marla');
    expect(state.app!.data.doc.profile.name).toBe('Marla');
    state.dispose();
  });
});

describe('methods that go through the Store', () => {
  it('clamps simulation runs to 250..5000', async () => {
    const { state, app } = await opened(new MockClient());
    expect(app().runMC(100)!.runs).toBe(250);
    expect(app().runMC(1_000_000)!.runs).toBe(5000);
    state.dispose();
  });

  it('reports an import that worked as done when reading the data back fails, raising the banner', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const store = await openStore(openNodeSqlite());
    const { state, app } = await opened(store);
    const readPlan = store.getPlanDoc.bind(store);
    const replace = store.importPrototype;
    store.importPrototype = async (document) => {
      await replace(document);
      store.getPlanDoc = () => Promise.reject(new Error('disk I/O error'));
    };
    await expect(app().importBackup(sampleData())).resolves.toBeUndefined();
    expect(state.error).toBe(RELOAD_FAILED_MESSAGE);
    expect((await readPlan())!.profile.name).toBe('Marla');
    state.dispose();
  });

  it('reloads the whole snapshot after importing a backup and after a reset', async () => {
    const store = await openStore(openNodeSqlite());
    const { state, app } = await opened(store);
    await app().importBackup(sampleData());
    expect(app().data.bankAccounts.map((b) => b.id)).toEqual(['chk1', 'sav1', 'gbp1']);
    expect(registerSize(app().data, 'chk1')).toBe(21);
    expect(app().data.snapshots).toEqual([{ date: utcToday(), netWorthCents: 40944437 }]);
    await app().resetAll();
    expect(app().data.doc).toEqual((await store.getPlanDoc())!);
    expect(app().data.stocks).toEqual([]);
    expect(app().data.snapshots).toEqual([{ date: utcToday(), netWorthCents: 0 }]);
    state.dispose();
  });

  it.each([
    ['an account held in GBP', 'GBP', 'USD', true],
    ['an account without a currency in a USD plan', undefined, 'USD', false],
    ['an account without a currency in a CAD plan', undefined, 'CAD', true],
  ])('reads dates day first for %s: %s', async (_name, accountCurrency, planCurrency, dayFirst) => {
    const client = new MockClient();
    const stage = vi.spyOn(client, 'stageStatement');
    const { state, app } = await opened(client);
    app().patchDoc((doc) => {
      doc.currency = planCurrency;
    });
    const id = app().addBank();
    if (accountCurrency) app().updateBank(id, { currency: accountCurrency });
    await app().stageStatement(id, 'x.csv', 'Date,Description,Amount\n01/02/2026,Coffee,-3.50\n');
    expect(stage).toHaveBeenCalledWith({ accountId: id, filename: 'x.csv', text: expect.any(String), preferDayFirst: dayFirst });
    state.dispose();
  });

  it('re-sums or re-reads a register after a commit and a rollback, but not after a rollback check', async () => {
    const client = new MockClient();
    const { state, app } = await opened(client);
    const staged = await app().stageStatement('sav1', 'jan.csv', 'Date,Description,Amount\n01/15/2026,Interest,12.34\n');
    const before = app().data.registerTotals!.sav1!;
    await app().commitImportBatch(staged.batchId, 'sav1');
    // A register not read is summed again, not read.
    expect(app().data.txns.sav1).toBeUndefined();
    expect(app().data.registerTotals!.sav1).toMatchObject({ count: before.count + 1, sumCents: before.sumCents + 1234 });
    await app().readRegisters();
    expect(app().data.txns.sav1!.map((t) => t.descr)).toContain('Interest');
    const reads = vi.spyOn(client, 'listTransactions');
    expect(await app().rollbackImportBatch(staged.batchId, 'sav1', 'check')).toEqual({ totalCommitted: 1, modifiedRows: [] });
    expect(reads).not.toHaveBeenCalled();
    await app().rollbackImportBatch(staged.batchId, 'sav1', 'everything');
    expect(app().data.txns.sav1!.map((t) => t.descr)).not.toContain('Interest');
    state.dispose();
  });

  it('posts a past-due recurring rule at once into its account', async () => {
    const store = await openStore(openNodeSqlite());
    const { state, app } = await opened(store);
    await app().upsertRecurring({
      id: '',
      accountId: 'chk1',
      descr: 'Rent',
      memo: '',
      type: 'debit',
      amountCents: 90000,
      frequency: 'monthly',
      anchorDay: 1,
      nextDate: '2000-01-01',
      active: true,
    });
    const posted = await store.listTransactions('chk1');
    expect(posted.length).toBeGreaterThan(0);
    expect(app().data.registerTotals!.chk1!.count).toBe(posted.length);
    expect(posted.every((t) => t.descr === 'Rent' && !t.cleared)).toBe(true);
    const [rule] = await app().listRecurring('chk1');
    await app().deleteRecurring(rule!.id, 'chk1');
    expect(await store.listTransactions('chk1')).toHaveLength(posted.length);
    state.dispose();
  });
});

describe('derived values', () => {
  it('projects in the home currency and follows the snapshot', async () => {
    const { state, app } = await opened(new MockClient());
    // The Barclays account is not part of the plan; the 401(k) in GBP would be converted.
    app().upsertCustom({ ...app().data.customs[0]!, currency: 'GBP', balance: 1000 });
    expect(app().planInput.customAccounts[0]!.balance).toBeCloseTo(1270);
    expect(app().rows[0]!.age).toBe(47);
    expect(app().rows[0]!.year).toBe(new Date().getFullYear());
    app().patchDoc((doc) => {
      doc.currency = 'EUR';
    });
    expect(formatHomeMoney(1500)).toBe('€1,500');
    state.dispose();
  });

  it('offers the backup document as a two-space JSON download', async () => {
    const { state, app } = await opened(new MockClient());
    const blobs: Blob[] = [];
    const url = vi.spyOn(URL, 'createObjectURL').mockImplementation((blob) => {
      blobs.push(blob as Blob);
      return 'blob:x';
    });
    const clicks: string[] = [];
    const anchor = { click: () => clicks.push(anchor.download), remove: () => {}, style: {}, href: '', download: '' };
    vi.stubGlobal('document', { createElement: () => anchor, body: { appendChild: () => {} } });
    let counts;
    try {
      counts = await app().exportJson();
    } finally {
      vi.unstubAllGlobals();
      url.mockRestore();
    }
    expect(clicks).toEqual(['Tallowmere_Backup.json']);
    const text = await blobs[0]!.text();
    expect(text.split('\n')[1]).toBe('  "currency": "USD",');
    expect(JSON.parse(text).banking.accounts).toHaveLength(3);
    expect(counts).toEqual({ accounts: 3, entries: expect.any(Number), rules: expect.any(Number), imports: 0 });
    state.dispose();
  });
});

describe('patches', () => {
  it('writes only the fields a patch carries, on screen and in the preview store alike', async () => {
    const client = new MockClient();
    const { state, app } = await opened(client);
    await app().readRegisters();
    app().updateBank('gbp1', { name: 'Barclays', currency: undefined });
    app().updateTxn('g1', 'gbp1', { memo: 'monthly', cleared: undefined });
    await state.flush();
    const onScreen = app().data;
    expect(onScreen.bankAccounts[2]).toEqual({ id: 'gbp1', type: 'Savings', name: 'Barclays', openingBalanceCents: 200000, currency: 'GBP' });
    expect(onScreen.txns.gbp1![0]).toMatchObject({ memo: 'monthly', cleared: true });
    expect((await client.listBankAccounts())[2]).toEqual(onScreen.bankAccounts[2]);
    expect(await client.listTransactions('gbp1')).toEqual(onScreen.txns.gbp1);
    app().updateBank('gbp1', { currency: null });
    expect(app().data.bankAccounts[2]!.currency).toBeUndefined();
    state.dispose();
  });
});

describe('records the load left out', () => {
  it('are deleted from the data file by their kind, and the next launch opens without them', async () => {
    const db = openNodeSqlite(':memory:', { bridgeValues: true });
    const store = await openStore(db);
    await store.importPrototype(sampleData());
    await store.upsertEvent({ year: 2030, amount: 5000, kind: 'inflow', label: 'Gift' });
    db.raw.exec(`
      UPDATE stock_lot SET shares = 1e308 WHERE ticker = 'AAPL';
      UPDATE goal SET target_cents = 1e20 WHERE label = 'Emergency fund';
      UPDATE custom_account SET balance = 'plenty' WHERE id = 'a2';
      UPDATE bank_transaction SET amount_cents = 1e17 WHERE id = 't1';
      UPDATE one_time_event SET amount = -1e300 WHERE label = 'Gift';
      UPDATE bank_account SET opening_balance_cents = 'lots' WHERE id = 'sav1';`);
    const { state, app } = await opened(store, true);
    const leftOut = app().data.leftOut ?? [];
    expect(leftOut.map((r) => r.kind).sort()).toEqual(['bankAccount', 'entry', 'goal', 'oneTimeEvent', 'retirementAccount', 'stockLot']);
    const accounts = db.raw.prepare('SELECT count(*) AS n FROM bank_account').get();
    for (const record of leftOut) await app().deleteLeftOut(record.id);
    expect(app().data).not.toHaveProperty('leftOut');
    expect(db.raw.prepare('SELECT count(*) AS n FROM bank_account').get()).toEqual({ n: (accounts as { n: number }).n - 1 });
    expect(db.raw.prepare("SELECT count(*) AS n FROM bank_transaction WHERE id = 't1' OR account_id = 'sav1'").get()).toEqual({ n: 0 });
    state.dispose();

    const again = await opened(store, true);
    expect(again.app().data).not.toHaveProperty('leftOut');
    expect(again.app().data.stocks.map((s) => s.ticker)).not.toContain('AAPL');
    again.state.dispose();
  });
});
