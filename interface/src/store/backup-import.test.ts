import { describe, expect, it, vi } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { buildBackupDocument, defaultBackupDocument, type BackupDocument } from '../model/backup-document';
import { loadSource, openTestStore } from './household.fixture';
import type { Store } from './store';

type Db = ReturnType<typeof openNodeSqlite>;

const open = openTestStore;
const load = loadSource;

const count = async (db: Db, table: string) => (await db.select<{ n: number }>(`SELECT count(*) AS n FROM ${table}`))[0].n;

/** A household with something in every table the import replaces and in those it keeps. */
async function populate(db: Db, store: Store) {
  await store.importPrototype(defaultBackupDocument());
  const doc = await store.getPlanDoc();
  await store.savePlanDoc({ ...doc!, currency: 'CAD', rates: { USD: 1.35 } });
  await store.upsertCustomAccount({ id: 'rrsp', label: 'RRSP', kind: 'traditional', balance: 1234.56, contribution: 100, employerMatch: 4, currency: 'USD' });
  await store.upsertStock({ id: 'lot', ticker: 'XIC', shares: 10.5, buyPrice: 30.25, currentPrice: 31, currency: 'USD' });
  await store.upsertGoal({ id: 'g1', label: 'Roof', targetCents: 1_000_001, currentCents: 5, deadlineYear: 2031 });
  await store.upsertGoal({ id: 'g2', label: 'Someday', targetCents: 100, currentCents: 0 });
  await store.upsertEvent({ id: 'ev', year: 2035, amount: 20_000, kind: 'outflow', label: 'Wedding' });
  await store.createBankAccount({ id: 'usd', type: 'Credit Card', name: 'Card', openingBalanceCents: -4_599, currency: 'USD' });
  await store.addTransaction({ id: 't1', accountId: 'chk1', date: '2024-02-01', descr: 'Pay', memo: 'Jan', type: 'credit', amountCents: 250_001, cleared: true, importId: 'FIT-1' });
  await store.addTransaction({ id: 't2', accountId: 'chk1', date: '2024-01-15', descr: 'Café', memo: '', type: 'debit', amountCents: 455, cleared: false });
  await store.addTransaction({ id: 't3', accountId: 'usd', date: '2024-01-20', descr: 'Book', memo: 'x', type: 'debit', amountCents: 1_999, cleared: true });
  await store.addReconciliation({ accountId: 'chk1', statementDate: '2024-01-31', statementBalanceCents: 1 });
  await store.upsertRecurringRule({
    accountId: 'chk1', descr: 'Rent', memo: '', type: 'debit', amountCents: 1, frequency: 'monthly',
    anchorDay: 1, nextDate: '2099-01-01', active: true,
  });
  await store.recordNetWorthSnapshot('2024-01-01', 100);
  await db.execute(
    `INSERT INTO import_batch (id, account_id, filename, file_sha256, file_bytes, format, status,
       parsed_count, parsed_sum_cents, created_at) VALUES ('b', 'chk1', 'f', 'h', 1, 'csv', 'committed', 1, 1, 't')`,
  );
  await db.execute("INSERT INTO import_log (at, event, detail, prev_hash, this_hash) VALUES ('t', 'parse', 'd', 'p', 'h')");
  await db.execute("INSERT INTO mapping_profile (id, header_sig, name, config, created_at) VALUES ('m', 'sig', 'Bank', '{}', 't')");
}

/** Everything the import is meant to replace, as one comparable value. */
async function everything(db: Db) {
  const tables = [
    'plan_doc', 'custom_account', 'stock_lot', 'goal', 'one_time_event', 'bank_account',
    'bank_transaction', 'reconciliation', 'recurring_rule', 'import_batch', 'net_worth_snapshot',
    'import_log', 'mapping_profile',
  ];
  const result: Record<string, unknown[]> = {};
  for (const table of tables) result[table] = await db.select(`SELECT * FROM ${table} ORDER BY rowid`);
  return result;
}

function documentWith(change: (doc: BackupDocument) => void): BackupDocument {
  const doc = defaultBackupDocument();
  change(doc);
  return doc;
}

describe('importPrototype', () => {
  it('applies the reading rules of a document', async () => {
    const { store } = await open();
    await store.importPrototype(
      documentWith((d) => {
        d.currency = '';
        d.accounts = { pension: { monthlyBenefit: 0, startAge: 0, colaPct: 0, label: '', currency: '' } };
        d.goals = [{ id: 1, label: 'Fund', target: 0.125, current: 1.005 }];
        d.stocks = [
          { id: 's', ticker: 'OLD', shares: 1 },
          { id: 's', ticker: 'NEW', shares: 2, currency: '' },
        ];
        d.events = [{ year: 2030, kind: 'inflow' }];
        d.banking.accounts = [{ id: 'x', type: 'Checking', name: 'X', openingBalance: -0.005 }];
        d.banking.transactions = {
          x: [{ id: 5, date: '2024-01-01', type: 'debit', amount: 2.675, cleared: 1 as unknown as boolean }],
          nobody: [{ id: 'lost', date: '2024-01-01', type: 'debit', amount: 1 }],
        };
      }),
    );
    expect((await store.getPlanDoc())?.currency).toBe('USD');
    expect((await store.getPlanDoc())?.accounts).toEqual({
      pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension' },
    });
    expect(await store.listGoals()).toEqual([{ id: '1', label: 'Fund', targetCents: 13, currentCents: 100, deadlineYear: null }]);
    expect(await store.listStocks()).toEqual([{ id: 's', ticker: 'NEW', shares: 2, buyPrice: 0, currentPrice: 0 }]);
    const [event] = await store.listEvents();
    expect(event).toMatchObject({ year: 2030, amount: 0, kind: 'inflow', label: '' });
    expect(event.id).toHaveLength(36);
    expect(await store.listBankAccounts()).toEqual([{ id: 'x', type: 'Checking', name: 'X', openingBalanceCents: 0 }]);
    expect(await store.listTransactions('x')).toEqual([
      { id: '5', accountId: 'x', date: '2024-01-01', descr: '', memo: '', type: 'debit', amountCents: 268, cleared: false, importId: null },
    ]);
    expect((await store.listCustomAccounts()).map((a) => [a.id, a.employerMatch])).toEqual([
      ['a1', 0],
      ['a2', 0],
      ['a3', 0],
    ]);
  });

  it('replaces the household, dropping reconciliations, rules, batches and history but keeping the log and mappings', async () => {
    const { db, store } = await open();
    await populate(db, store);
    const log = await db.select('SELECT * FROM import_log');
    const mappings = await db.select('SELECT * FROM mapping_profile');
    await store.importPrototype(defaultBackupDocument());
    for (const table of ['bank_transaction', 'reconciliation', 'recurring_rule', 'import_batch', 'net_worth_snapshot', 'stock_lot', 'goal']) {
      expect([table, await count(db, table)]).toEqual([table, 0]);
    }
    expect((await store.listBankAccounts()).map((a) => a.id)).toEqual(['chk1', 'sav1']);
    expect(await db.select('SELECT * FROM import_log')).toEqual(log);
    expect(await db.select('SELECT * FROM mapping_profile')).toEqual(mappings);
  });

  it('gives back the same household after a round trip through a document', async () => {
    const source = await open();
    await populate(source.db, source.store);
    const before = await load(source.store);
    const document = buildBackupDocument(before);

    const target = await open();
    await target.store.importPrototype(JSON.parse(JSON.stringify(document)) as BackupDocument);
    const after = await load(target.store);
    // Import ids are not part of a backup.
    const withoutImportIds = Object.fromEntries(
      Object.entries(before.txns).map(([id, list]) => [id, list.map((t) => ({ ...t, importId: null }))]),
    );
    expect(after).toEqual({ ...before, txns: withoutImportIds });
    expect(buildBackupDocument(after)).toEqual(document);
    expect(await count(target.db, 'net_worth_snapshot')).toBe(0);
    expect(await count(target.db, 'reconciliation')).toBe(0);
  });

  it.each([
    ['a repeated register id', (d: BackupDocument) => {
      d.banking.transactions.chk1 = [
        { id: 'same', date: '2024-01-01', type: 'credit', amount: 1 },
        { id: 'same', date: '2024-01-02', type: 'credit', amount: 2 },
      ];
    }, /UNIQUE/],
    ['a repeated bank account id', (d: BackupDocument) => {
      d.banking.accounts.push({ id: 'chk1', type: 'Checking', name: 'Again' });
    }, /UNIQUE/],
    ['a negative register amount', (d: BackupDocument) => {
      d.banking.transactions.sav1 = [{ id: 'neg', date: '2024-01-01', type: 'debit', amount: -1 }];
    }, /CHECK/],
    ['no pension', (d: BackupDocument) => {
      d.accounts = {} as BackupDocument['accounts'];
    }, /pension/],
    ['a stock lot of 1e308 shares', (d: BackupDocument) => {
      d.stocks = [{ id: 'huge', ticker: 'HUGE', shares: 1e308, buyPrice: 1, currentPrice: 1 }];
    }, /stock lot "HUGE" — the shares figure \(1e\+308\) is beyond what Tallowmere can use/],
    ['stocks that are not a list', (d: BackupDocument) => {
      d.stocks = { huge: 1 } as unknown as BackupDocument['stocks'];
    }, /stock lots \(stocks\) are not a list/],
  ])('changes nothing when the document has %s', async (_, spoil, error) => {
    const { db, store } = await open();
    await populate(db, store);
    const before = await everything(db);
    await expect(store.importPrototype(documentWith(spoil))).rejects.toThrow(error);
    expect(await everything(db)).toEqual(before);
  });

  it('writes a long register in a few statements, not one a row', async () => {
    const { db, store } = await open();
    const entries = Array.from({ length: 5000 }, (_, i) => ({
      id: `e${i}`, date: '2024-01-01', desc: `Entry ${i}`, type: 'debit' as const, amount: i / 100, cleared: i % 2 === 0,
    }));
    const prepared = vi.spyOn(db.raw, 'prepare');
    await store.importPrototype(documentWith((d) => {
      d.banking.transactions.chk1 = entries;
    }));
    // Inside the shell each statement is a bridge round trip: one a row took 69 s for 100,000 rows.
    expect(prepared.mock.calls.length).toBeLessThan(50);
    const stored = await store.listTransactions('chk1');
    expect(stored).toHaveLength(5000);
    expect(stored[4999]).toEqual({
      id: 'e4999', accountId: 'chk1', date: '2024-01-01', descr: 'Entry 4999', memo: '', type: 'debit',
      amountCents: 4999, cleared: false, importId: null,
    });
    expect(await db.select('SELECT count(*) AS n FROM bank_transaction WHERE modified_at IS NOT NULL OR created_at IS NULL')).toEqual([{ n: 0 }]);
  });

  it('neither joins nor rolls back with a write issued from outside while it runs', async () => {
    const { db, store } = await open();
    await populate(db, store);
    const spoiled = documentWith((d) => {
      d.banking.transactions.chk1 = [
        { id: 'same', date: '2024-01-01', type: 'credit', amount: 1 },
        { id: 'same', date: '2024-01-02', type: 'credit', amount: 2 },
      ];
    });
    const failing = store.importPrototype(spoiled);
    // Fired without waiting, as the interface's background saves are.
    const write = store.recordNetWorthSnapshot('2024-06-01', 42);
    await expect(failing).rejects.toThrow(/UNIQUE/);
    await write;
    expect(await store.listNetWorthSnapshots()).toEqual([
      { date: '2024-01-01', netWorthCents: 100 },
      { date: '2024-06-01', netWorthCents: 42 },
    ]);

    const succeeding = store.importPrototype(defaultBackupDocument());
    const later = store.addTransaction({ accountId: 'chk1', date: '2024-07-01', descr: 'after', memo: '', type: 'debit', amountCents: 1, cleared: false });
    await succeeding;
    await later;
    expect((await store.listTransactions('chk1')).map((t) => t.descr)).toEqual(['after']);
  });
});
