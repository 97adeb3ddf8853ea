import { describe, expect, it } from 'vitest';
import { defaultBackupDocument, type BackupDocument } from '../model/backup-document';
import { CELL_TEXT_LIMIT, readWorkbook, writeWorkbook, type Cell, type Workbook } from './workbook';
import { splitCellText } from './workbook-write';
import { backupToWorkbook, parseXlsxBackup, workbookBytes, workbookToBackup } from './xlsx-io';

function household(): BackupDocument {
  const document = defaultBackupDocument();
  document.currency = 'USD';
  document.rates = { GBP: 1.27, EUR: 1.08 };
  document.profile = {
    name: 'Rowan Ash',
    age: 52,
    retirementAge: 63,
    annualIncome: 98000,
    partner: { enabled: true, name: 'Kit', age: 50, ssMonthly: 1800, ssClaimAge: 68 },
  };
  document.assumptions = { ...document.assumptions, expectedReturn: 6.5, inflation: 2.5, stdev: 14, taxRate: 18 };
  document.socialSecurity = { estimatedMonthly: 2400, claimAge: 69 };
  document.otherIncome = { monthlyAmount: 500, label: 'Tutoring' };
  document.accounts = { pension: { monthlyBenefit: 900, startAge: 62, colaPct: 1.5, label: 'County pension', currency: 'GBP' } };
  document.customAccounts = [
    { id: 'k1', label: 'Work 401(k)', kind: 'traditional', balance: 120000.5, contribution: 9000, employerMatch: 4 },
    { id: 'k2', label: 'UK ISA', kind: 'taxable', balance: 30000, contribution: 0, employerMatch: 0, currency: 'GBP' },
  ];
  document.stocks = [{ id: 's1', ticker: 'VOO', shares: 10, buyPrice: 380.25, currentPrice: 512, currency: 'EUR' }];
  document.goals = [
    { id: 'g1', label: 'Roof', target: 12000, current: 2500.75, deadline: 2028 },
    { id: 'g2', label: 'Rainy day', target: 5000, current: 0 },
  ];
  document.events = [{ id: 'e1', year: 2031, amount: 40000, kind: 'outflow', label: 'Wedding' }];
  document.banking = {
    accounts: [
      { id: 'chk1', type: 'Checking', name: 'Everyday', openingBalance: -12.5 },
      { id: 'gb1', type: 'Savings', name: 'London saver', openingBalance: 800, currency: 'GBP' },
    ],
    transactions: {
      chk1: [
        { id: 'x1', date: '2026-11-02', desc: 'Payroll', memo: '', type: 'credit', amount: 3100, cleared: true },
        {
          id: 'x2',
          date: '2026-11-05',
          desc: '  Corner shop  ',
          memo: 'Fish & "chips" <to go>\tnow',
          type: 'debit',
          amount: 7.35,
          cleared: false,
        },
      ],
      gb1: [{ id: 'x3', date: '2026-11-09', desc: 'Interest', memo: '', type: 'credit', amount: 1.02, cleared: true }],
    },
  };
  return document;
}

async function throughBytes(workbook: Workbook): Promise<Workbook> {
  return readWorkbook(await (await writeWorkbook(workbook)).arrayBuffer());
}

function withoutSheet(workbook: Workbook, name: string): Workbook {
  return workbook.filter((sheet) => sheet.name !== name);
}

/** The default document read over sheets given as rows (a header row first). */
function readSheets(sheets: Record<string, Cell[][]>): BackupDocument {
  return workbookToBackup(Object.entries(sheets).map(([name, rows]) => ({ name, rows: [['header'], ...rows] })));
}

/** What the readable sheets alone carry back: the plan's other settings return to the defaults. */
function readableOnly(original: BackupDocument): BackupDocument {
  const expected = defaultBackupDocument();
  expected.currency = original.currency;
  expected.rates = original.rates;
  expected.profile = { ...original.profile, partner: expected.profile.partner };
  expected.assumptions.expectedReturn = original.assumptions.expectedReturn;
  expected.assumptions.inflation = original.assumptions.inflation;
  expected.socialSecurity = original.socialSecurity;
  expected.otherIncome = original.otherIncome;
  expected.accounts = { pension: { ...original.accounts.pension, label: 'Pension' } };
  expected.customAccounts = original.customAccounts;
  expected.stocks = original.stocks;
  expected.goals = original.goals;
  expected.events = original.events;
  expected.banking = original.banking;
  return expected;
}

describe('workbook round trips', () => {
  it('restores the document exactly through App_State, whatever was edited in the readable sheets', async () => {
    const document = household();
    const bytes = await workbookBytes(document, []);
    expect(await parseXlsxBackup(await bytes.arrayBuffer())).toEqual(document);

    const edited = backupToWorkbook(document, []);
    edited[0].rows[2][1] = 99;
    expect(workbookToBackup(await throughBytes(edited))).toEqual(document);
  });

  it('writes the nine sheets in order with their header rows', () => {
    const workbook = backupToWorkbook(household(), []);
    expect(workbook.map((sheet) => [sheet.name, sheet.rows[0].join('|')])).toEqual([
      ['Profile', 'key|value'],
      ['Accounts', 'account_key|balance|contribution_or_monthly|match_or_start_age|label|kind_or_cola'],
      ['Stocks', 'ticker|shares|buy_price|current_price|id|currency'],
      ['Goals', 'label|target|current|deadline|color|id'],
      ['Banking_Accounts', 'id|type|name|number|opening_balance|currency'],
      ['Banking_Transactions', 'account_id|txn_id|date|description|memo|type|amount|cleared'],
      ['Events', 'year|amount|kind|label|id'],
      ['Projections', 'year|age|phase|spending|income|withdrawn|traditional|roth|taxable|total'],
      ['App_State', 'json'],
    ]);
    expect(workbook[1].rows[1]).toEqual(['pension', 0, 900, 62, 'County pension', 1.5, 'GBP']);
    expect(workbook[5].rows[1]).toEqual(['chk1', 'x1', '2026-11-02', 'Payroll', '', 'credit', 3100, true]);
  });

  it('restores the readable part from the sheets alone, and when App_State holds {}', async () => {
    const document = household();
    const workbook = backupToWorkbook(document, []);
    const appStateless = withoutSheet(workbook, 'App_State');
    expect(workbookToBackup(await throughBytes(appStateless))).toEqual(readableOnly(document));

    const emptyState = [...appStateless, { name: 'App_State', rows: [['json'], ['{}']] }];
    expect(workbookToBackup(await throughBytes(emptyState))).toEqual(readableOnly(document));
  });

  it('rounds projection figures to whole units, halves upward', () => {
    const row = { year: 2040, age: 66, phase: 'Go-go' as const, spend: 10.5, income: -10.5, wd: 0.49, trad: 1, roth: 2, taxable: 3, total: 4 };
    expect(backupToWorkbook(defaultBackupDocument(), [row])[7].rows[1]).toEqual([2040, 66, 'Go-go', 11, -10, 0, 1, 2, 3, 4]);
  });
});

describe('a document longer than one cell', () => {
  it('spreads the JSON over several cells of the App_State row and reads them back joined', async () => {
    const document = household();
    document.banking.transactions.chk1 = Array.from({ length: 600 }, (_, i) => ({
      id: `bulk-${i}`,
      date: '2026-10-01',
      desc: `Grocery run number ${i} — 🛒 with a longer description to fill the cell`,
      memo: 'weekly',
      type: 'debit' as const,
      amount: 42.17,
      cleared: i % 2 === 0,
    }));
    expect(JSON.stringify(document).length).toBeGreaterThan(2 * CELL_TEXT_LIMIT);

    const workbook = await readWorkbook(await (await workbookBytes(document, [])).arrayBuffer());
    const stateRow = workbook.find((sheet) => sheet.name === 'App_State')!.rows[1];
    expect(stateRow.length).toBeGreaterThanOrEqual(3);
    for (const cell of stateRow) expect(String(cell).length).toBeLessThanOrEqual(CELL_TEXT_LIMIT);
    expect(workbookToBackup(workbook)).toEqual(document);
  });

  it('keeps a fitting text whole and never cuts a surrogate pair apart', () => {
    expect(splitCellText('{"a":1}')).toEqual(['{"a":1}']);
    const pieces = splitCellText('ab😀cd', 3);
    expect(pieces).toEqual(['ab', '😀c', 'd']);
  });

  it('refuses, with a message, any cell text the format cannot hold', async () => {
    const workbook: Workbook = [{ name: 'Sheet', rows: [['x'.repeat(CELL_TEXT_LIMIT + 1)]] }];
    await expect(writeWorkbook(workbook)).rejects.toThrow('row 1, column 1 is longer than the 32,767 characters');
  });
});

describe('reading the readable sheets', () => {
  it('applies the profile rules: fallbacks only for rows present, rates only when positive', () => {
    const present = readSheets({
      Profile: [
        ['age', 0],
        ['retirementAge', '60'],
        ['name', null],
        ['other_label', ''],
        ['currency', null],
        ['rate_EUR', 0],
        ['rate_JPY', -1],
        ['rate_', 5],
        ['rate_GBP', '1.3'],
        ['unknown', 12],
        ['retirementAge', 61],
      ],
    });
    expect(present.profile).toMatchObject({ age: 40, retirementAge: 61, name: '' });
    expect(present.otherIncome.label).toBe('Other');
    expect(present.currency).toBe('USD');
    expect(present.rates).toEqual({ GBP: 1.3 });

    const missing = readSheets({ Profile: [['name', 'Sam']] });
    expect(missing.profile).toMatchObject({ name: 'Sam', age: 47, retirementAge: 62 });
    expect(missing.rates).toBeUndefined();
  });

  it('reads accounts by key: custom ids, exact kinds, legacy slots, and an emptied list', () => {
    const document = readSheets({
      Accounts: [
        ['custom_', 100, 0, 0, 'Mine', 'Roth'],
        ['custom_b7', '2500', 10, 3, null, 'taxable', 'CAD'],
        ['custom_', 1, 0, 0, 'Third', 'roth'],
        ['roth401k', 1000, 0, 0, null],
        ['pension', 0, 700, 0, 'Renamed', null, ''],
        ['mystery', 5],
      ],
    });
    expect(document.customAccounts).toEqual([
      { id: '1', label: 'Mine', kind: 'traditional', balance: 100, contribution: 0, employerMatch: 0 },
      { id: 'b7', label: 'Imported account', kind: 'taxable', balance: 2500, contribution: 10, employerMatch: 3, currency: 'CAD' },
      { id: '3', label: 'Third', kind: 'roth', balance: 1, contribution: 0, employerMatch: 0 },
    ]);
    expect(document.accounts).toEqual({
      pension: { monthlyBenefit: 700, startAge: 65, colaPct: 0, label: 'Pension' },
      roth401k: { balance: 1000, contribution: 0, employerMatch: 0, label: 'roth401k' },
    });
    expect(readSheets({}).customAccounts).toEqual([]);
  });

  it('reads lots, goals and bank accounts only when rows exist', () => {
    const document = readSheets({
      Stocks: [['voo', 3, 100, 120, null, 'EUR'], [null, 9], ['brk.b', '2', 0, 0, 'lot-9', '']],
      Goals: [
        ['Trip', 2000, 100, 2029, 'red', null],
        ['Car', 9000, 0, 'soon', null, 'g5'],
        ['Boat', '500', null, new Date(Date.UTC(2030, 0, 1)), null, 'g6'],
      ],
      Banking_Accounts: [['cu1', null, 'Credit union', '1234', 50.5, null]],
    });
    expect(document.stocks).toEqual([
      { id: '1', ticker: 'VOO', shares: 3, buyPrice: 100, currentPrice: 120, currency: 'EUR' },
      { id: 'lot-9', ticker: 'BRK.B', shares: 2, buyPrice: 0, currentPrice: 0 },
    ]);
    expect(document.goals).toEqual([
      { id: '1', label: 'Trip', target: 2000, current: 100, deadline: 2029 },
      { id: 'g5', label: 'Car', target: 9000, current: 0 },
      { id: 'g6', label: 'Boat', target: 500, current: 0 },
    ]);
    expect(document.banking.accounts).toEqual([{ id: 'cu1', type: 'Checking', name: 'Credit union', openingBalance: 50.5 }]);

    const untouched = readSheets({ Stocks: [[null, 1]], Banking_Accounts: [] });
    expect(untouched.stocks).toEqual([]);
    expect(untouched.banking.accounts.map((a) => a.id)).toEqual(['chk1', 'sav1']);
  });

  it.each([
    [true, true],
    ['TRUE', true],
    [1, true],
    ['yes', false],
    ['true', false],
    [false, false],
    [null, false],
  ] as const)('reads a cleared cell holding %j as %j', (cell, cleared) => {
    const document = readSheets({ Banking_Transactions: [['chk1', 'a', '2026-01-02', 'x', null, 'debit', 1, cell]] });
    expect(document.banking.transactions.chk1[0].cleared).toBe(cleared);
  });

  it('numbers entries without ids across the whole sheet, so two accounts never share one', () => {
    const document = readSheets({
      Banking_Transactions: [
        ['chk1', null, '2026-01-02', 'Rent', null, 'debit', '1200', false],
        ['sav1', null, '2026-01-03', 'Interest', null, 'credit', 2.5, 1],
        ['sav1', 't3', '2026-01-04', 'Typed id', null, 'Credit', 0, 'TRUE'],
        ['chk1', null, null, null, null, null, null, null],
        ['other', 'o1', new Date(Date.UTC(2026, 0, 5)), 'Unlisted account', null, 'debit', 1, false],
      ],
    });
    expect(document.banking.transactions).toEqual({
      chk1: [
        { id: 't1', date: '2026-01-02', desc: 'Rent', memo: '', type: 'debit', amount: 1200, cleared: false },
        { id: 't4', date: '', desc: '', memo: '', type: 'debit', amount: 0, cleared: false },
      ],
      sav1: [
        { id: 't2', date: '2026-01-03', desc: 'Interest', memo: '', type: 'credit', amount: 2.5, cleared: true },
        { id: 't3', date: '2026-01-04', desc: 'Typed id', memo: '', type: 'debit', amount: 0, cleared: true },
      ],
      other: [{ id: 'o1', date: '2026-01-05', desc: 'Unlisted account', memo: '', type: 'debit', amount: 1, cleared: false }],
    });
  });

  it('replaces events always, with rows whose year and amount are present', () => {
    const withEvents = defaultBackupDocument();
    withEvents.events = [{ id: 'old', year: 2030, amount: 1, kind: 'inflow', label: 'Old' }];
    const workbook = withoutSheet(backupToWorkbook(withEvents, []), 'App_State').filter((s) => s.name !== 'Events');
    expect(workbookToBackup(workbook).events).toEqual([]);

    const document = readSheets({
      Events: [[2030, 0, 'inflow', 'Gift', null], [2031, null, 'inflow'], [2032, 500, 'Inflow', null, 'e9']],
    });
    expect(document.events).toEqual([
      { id: '1', year: 2030, amount: 0, kind: 'inflow', label: 'Gift' },
      { id: 'e9', year: 2032, amount: 500, kind: 'outflow', label: '' },
    ]);
  });

  it('fails on an App_State cell that is not JSON, and on bytes that are not a workbook', async () => {
    expect(() => workbookToBackup([{ name: 'App_State', rows: [['json'], ['{not json']] }])).toThrow(SyntaxError);
    await expect(parseXlsxBackup(new TextEncoder().encode('plain text').buffer)).rejects.toThrow();
  });
});
