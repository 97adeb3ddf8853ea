// Reading a workbook back into a backup document. App_State, when usable, is the document
// itself; otherwise the readable sheets are read over the default document by column position,
// so headers renamed by hand do not matter.
import {
  defaultBackupDocument,
  type BackupCustomAccount,
  type BackupDocument,
  type BackupEntry,
} from '../model/backup-document';
import { RETIREMENT_SLOT_KINDS, type RetirementSlotKey } from '../model/retirement-slots';
import { DEFAULT_CURRENCY } from '../constants';
import { cellText, codeOf, isPresent, numberOr, textOr } from './cell-rules';
import type { Cell, Workbook } from './workbook';
import { SHEET } from './workbook-write';

type Rows = Cell[][];

/** The backup document a workbook holds. */
export function workbookToBackup(workbook: Workbook): BackupDocument {
  const carried = appStateDocument(workbook);
  if (carried) return carried;

  const document = defaultBackupDocument();
  readProfile(document, dataRows(workbook, SHEET.profile));
  readAccounts(document, dataRows(workbook, SHEET.accounts));
  readStocks(document, dataRows(workbook, SHEET.stocks));
  readGoals(document, dataRows(workbook, SHEET.goals));
  readBankAccounts(document, dataRows(workbook, SHEET.bankAccounts));
  readTransactions(document, dataRows(workbook, SHEET.transactions));
  readEvents(document, dataRows(workbook, SHEET.events));
  return document;
}

// The JSON may run across several cells of the second row (a long register does not fit one
// cell); the pieces are joined in order. Invalid JSON fails the whole read with the parser's
// message, since a damaged full copy must not silently fall back to the partial sheets.
function appStateDocument(workbook: Workbook): BackupDocument | null {
  const sheet = workbook.find((s) => s.name === SHEET.appState);
  const cells = sheet?.rows[1] ?? [];
  if (!isPresent(cells[0])) return null;
  const json = cells.filter(isPresent).map(cellText).join('');
  const parsed: unknown = JSON.parse(json);
  return typeof parsed === 'object' && parsed !== null && 'profile' in parsed ? (parsed as BackupDocument) : null;
}

function dataRows(workbook: Workbook, name: string): Rows {
  return workbook.find((s) => s.name === name)?.rows.slice(1) ?? [];
}

function firstCellFilled(rows: Rows): Rows {
  return rows.filter((row) => cellText(row[0]) !== '');
}

/** A generated id: the 1-based position, as text. */
function positionId(index: number): string {
  return String(index + 1);
}

// Each Profile key and what its value sets; the fallbacks apply only to rows that are present.
const PROFILE_KEYS: Record<string, (document: BackupDocument, value: Cell | undefined) => void> = {
  name: (d, v) => (d.profile.name = textOr(v, '')),
  age: (d, v) => (d.profile.age = numberOr(v, 40)),
  retirementAge: (d, v) => (d.profile.retirementAge = numberOr(v, 65)),
  annualIncome: (d, v) => (d.profile.annualIncome = numberOr(v, 0)),
  expectedReturn: (d, v) => (d.assumptions.expectedReturn = numberOr(v, 7)),
  inflationRate: (d, v) => (d.assumptions.inflation = numberOr(v, 3)),
  currency: (d, v) => (d.currency = textOr(v, DEFAULT_CURRENCY)),
  ss_monthly: (d, v) => (d.socialSecurity.estimatedMonthly = numberOr(v, 0)),
  ss_claimAge: (d, v) => (d.socialSecurity.claimAge = numberOr(v, 67)),
  other_label: (d, v) => (d.otherIncome.label = textOr(v, 'Other')),
  other_amount: (d, v) => (d.otherIncome.monthlyAmount = numberOr(v, 0)),
};

function readProfile(document: BackupDocument, rows: Rows): void {
  for (const [keyCell, value] of rows) {
    if (!isPresent(keyCell)) continue;
    const key = cellText(keyCell);
    if (Object.hasOwn(PROFILE_KEYS, key)) {
      PROFILE_KEYS[key](document, value);
    } else if (key.startsWith('rate_')) {
      const code = key.slice('rate_'.length);
      const rate = numberOr(value, 0);
      if (code !== '' && rate > 0) document.rates = { ...document.rates, [code]: rate };
    }
  }
}

function isSlotKey(key: string): key is RetirementSlotKey {
  return RETIREMENT_SLOT_KINDS.some(([slot]) => slot === key);
}

function readAccounts(document: BackupDocument, rows: Rows): void {
  const customs: BackupCustomAccount[] = [];
  for (const row of firstCellFilled(rows)) {
    const key = cellText(row[0]);
    if (key === 'pension') {
      const currency = codeOf(row[6]);
      document.accounts.pension = {
        monthlyBenefit: numberOr(row[2], 0),
        startAge: numberOr(row[3], 65),
        colaPct: numberOr(row[5], 0),
        // The label column is for reading only; the default label stays.
        label: document.accounts.pension.label,
        ...(currency ? { currency } : {}),
      };
    } else if (key.startsWith('custom_')) {
      const kind = cellText(row[5]);
      const currency = codeOf(row[6]);
      customs.push({
        id: key.slice('custom_'.length) || positionId(customs.length),
        label: textOr(row[4], 'Imported account'),
        kind: kind === 'roth' || kind === 'taxable' ? kind : 'traditional',
        balance: numberOr(row[1], 0),
        contribution: numberOr(row[2], 0),
        employerMatch: numberOr(row[3], 0),
        ...(currency ? { currency } : {}),
      });
    } else if (isSlotKey(key)) {
      document.accounts[key] = {
        balance: numberOr(row[1], 0),
        contribution: numberOr(row[2], 0),
        employerMatch: numberOr(row[3], 0),
        label: textOr(row[4], key),
      };
    }
  }
  document.customAccounts = customs;
}

function readStocks(document: BackupDocument, rows: Rows): void {
  const lots = firstCellFilled(rows);
  if (lots.length === 0) return;
  document.stocks = lots.map((row, index) => {
    const currency = codeOf(row[5]);
    return {
      id: textOr(row[4], positionId(index)),
      ticker: cellText(row[0]).toUpperCase(),
      shares: numberOr(row[1], 0),
      buyPrice: numberOr(row[2], 0),
      currentPrice: numberOr(row[3], 0),
      ...(currency ? { currency } : {}),
    };
  });
}

function readGoals(document: BackupDocument, rows: Rows): void {
  const goals = firstCellFilled(rows);
  if (goals.length === 0) return;
  document.goals = goals.map((row, index) => {
    const deadline = numberOr(row[3], 0);
    return {
      id: textOr(row[5], positionId(index)),
      label: cellText(row[0]),
      target: numberOr(row[1], 0),
      current: numberOr(row[2], 0),
      ...(deadline !== 0 ? { deadline } : {}),
    };
  });
}

function readBankAccounts(document: BackupDocument, rows: Rows): void {
  const accounts = firstCellFilled(rows);
  if (accounts.length === 0) return;
  document.banking.accounts = accounts.map((row) => {
    const currency = codeOf(row[5]);
    return {
      id: cellText(row[0]),
      type: textOr(row[1], 'Checking'),
      name: textOr(row[2], ''),
      openingBalance: numberOr(row[4], 0),
      ...(currency ? { currency } : {}),
    };
  });
  document.banking.transactions = {};
}

// Entries typed without an id are numbered across the whole sheet, skipping ids the sheet
// already uses: numbering per account would give every account its own "t1", and two entries
// with one id make the whole import fail.
function readTransactions(document: BackupDocument, rows: Rows): void {
  const entries = firstCellFilled(rows);
  const taken = new Set(entries.map((row) => cellText(row[1])).filter((id) => id !== ''));
  let next = 1;
  const generatedId = (): string => {
    while (taken.has(`t${next}`)) next += 1;
    return `t${next++}`;
  };
  for (const row of entries) {
    const accountId = cellText(row[0]);
    const entry: BackupEntry = {
      id: isPresent(row[1]) ? cellText(row[1]) : generatedId(),
      date: textOr(row[2], ''),
      desc: textOr(row[3], ''),
      memo: textOr(row[4], ''),
      type: row[5] === 'credit' ? 'credit' : 'debit',
      amount: numberOr(row[6], 0),
      cleared: row[7] === true || row[7] === 'TRUE' || row[7] === 1,
    };
    (document.banking.transactions[accountId] ??= []).push(entry);
  }
}

function readEvents(document: BackupDocument, rows: Rows): void {
  const events = rows.filter((row) => isPresent(row[0]) && isPresent(row[1]));
  document.events = events.map((row, index) => ({
    id: textOr(row[4], positionId(index)),
    year: numberOr(row[0], 0),
    amount: numberOr(row[1], 0),
    kind: row[2] === 'inflow' ? 'inflow' : 'outflow',
    label: textOr(row[3], ''),
  }));
}
