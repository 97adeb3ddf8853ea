// The backup document written as nine sheets: eight a person can read and edit, and App_State,
// which carries the whole document as JSON and wins when the workbook is read back.
import { DEFAULT_CURRENCY } from '../constants';
import type { ProjectionRow } from '../engine/projection';
import type { BackupDocument, DocumentId } from '../model/backup-document';
import { CELL_TEXT_LIMIT, type Cell, type Workbook, type WorkbookSheet } from './workbook';

/** The projection figures the Projections sheet shows, one object per year. */
export type ProjectionFigures = Pick<
  ProjectionRow,
  'year' | 'age' | 'phase' | 'spend' | 'income' | 'wd' | 'trad' | 'roth' | 'taxable' | 'total'
>;

export const SHEET = {
  profile: 'Profile',
  accounts: 'Accounts',
  stocks: 'Stocks',
  goals: 'Goals',
  bankAccounts: 'Banking_Accounts',
  transactions: 'Banking_Transactions',
  events: 'Events',
  projections: 'Projections',
  appState: 'App_State',
} as const;

/** The whole state and the projection as a workbook of nine sheets. */
export function backupToWorkbook(document: BackupDocument, projection: readonly ProjectionFigures[]): Workbook {
  return [
    profileSheet(document),
    accountsSheet(document),
    stocksSheet(document),
    goalsSheet(document),
    bankAccountsSheet(document),
    transactionsSheet(document),
    eventsSheet(document),
    projectionsSheet(projection),
    { name: SHEET.appState, rows: [['json'], splitCellText(JSON.stringify(document))] },
  ];
}

/**
 * Cuts a text into pieces that each fit one cell, never between the two halves of a
 * surrogate pair; a text that fits stays one piece.
 */
export function splitCellText(text: string, limit = CELL_TEXT_LIMIT): string[] {
  const pieces: string[] = [];
  let start = 0;
  while (text.length - start > limit) {
    let end = start + limit;
    const last = text.charCodeAt(end - 1);
    if (last >= 0xd800 && last <= 0xdbff) end -= 1;
    pieces.push(text.slice(start, end));
    start = end;
  }
  pieces.push(text.slice(start));
  return pieces;
}

// Absent values leave the cell blank; a non-finite number has no cell form either.
function num(value: number | null | undefined): Cell {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

// Readable sheets are a convenience beside App_State, which always carries the whole text, so an
// over-long text (a pasted memo) is cut to one cell here instead of failing the whole export.
function text(value: string | null | undefined): Cell {
  return value === null || value === undefined ? null : splitCellText(value)[0];
}

function idText(id: DocumentId | undefined): Cell {
  return id === undefined ? null : String(id);
}

/** Whole units, halves upward (−10.5 gives −10). */
function wholeUnits(value: number): Cell {
  return num(Math.round(value) + 0);
}

function profileSheet(document: BackupDocument): WorkbookSheet {
  const { profile, assumptions, socialSecurity, otherIncome } = document;
  const rows: Cell[][] = [
    ['key', 'value'],
    ['name', text(profile.name)],
    ['age', num(profile.age)],
    ['retirementAge', num(profile.retirementAge)],
    ['annualIncome', num(profile.annualIncome)],
    ['expectedReturn', num(assumptions.expectedReturn)],
    ['inflationRate', num(assumptions.inflation)],
    ['currency', document.currency || DEFAULT_CURRENCY],
    ['ss_monthly', num(socialSecurity.estimatedMonthly)],
    ['ss_claimAge', num(socialSecurity.claimAge)],
    ['other_label', text(otherIncome.label)],
    ['other_amount', num(otherIncome.monthlyAmount)],
  ];
  for (const [code, rate] of Object.entries(document.rates ?? {})) rows.push([`rate_${code}`, num(rate)]);
  return { name: SHEET.profile, rows };
}

function accountsSheet(document: BackupDocument): WorkbookSheet {
  const pension = document.accounts.pension;
  const rows: Cell[][] = [
    ['account_key', 'balance', 'contribution_or_monthly', 'match_or_start_age', 'label', 'kind_or_cola'],
    [
      'pension',
      0,
      num(pension.monthlyBenefit),
      num(pension.startAge),
      pension.label || 'Pension',
      num(pension.colaPct ?? 0),
      pension.currency ?? '',
    ],
  ];
  for (const account of document.customAccounts) {
    rows.push([
      `custom_${account.id ?? ''}`,
      num(account.balance ?? 0),
      num(account.contribution ?? 0),
      num(account.employerMatch ?? 0),
      text(account.label),
      text(account.kind),
      account.currency ?? '',
    ]);
  }
  return { name: SHEET.accounts, rows };
}

function stocksSheet(document: BackupDocument): WorkbookSheet {
  const rows: Cell[][] = [['ticker', 'shares', 'buy_price', 'current_price', 'id', 'currency']];
  for (const lot of document.stocks) {
    rows.push([
      text(lot.ticker),
      num(lot.shares ?? 0),
      num(lot.buyPrice ?? 0),
      num(lot.currentPrice ?? 0),
      idText(lot.id),
      lot.currency ?? '',
    ]);
  }
  return { name: SHEET.stocks, rows };
}

function goalsSheet(document: BackupDocument): WorkbookSheet {
  const rows: Cell[][] = [['label', 'target', 'current', 'deadline', 'color', 'id']];
  for (const goal of document.goals) {
    rows.push([text(goal.label), num(goal.target), num(goal.current), num(goal.deadline) ?? '', '', idText(goal.id)]);
  }
  return { name: SHEET.goals, rows };
}

function bankAccountsSheet(document: BackupDocument): WorkbookSheet {
  const rows: Cell[][] = [['id', 'type', 'name', 'number', 'opening_balance', 'currency']];
  for (const account of document.banking.accounts) {
    rows.push([
      text(account.id),
      text(account.type),
      text(account.name),
      '',
      num(account.openingBalance),
      account.currency ?? '',
    ]);
  }
  return { name: SHEET.bankAccounts, rows };
}

function transactionsSheet(document: BackupDocument): WorkbookSheet {
  const rows: Cell[][] = [['account_id', 'txn_id', 'date', 'description', 'memo', 'type', 'amount', 'cleared']];
  for (const [accountId, entries] of Object.entries(document.banking.transactions)) {
    for (const entry of entries) {
      rows.push([
        accountId,
        idText(entry.id),
        text(entry.date),
        text(entry.desc ?? ''),
        text(entry.memo ?? ''),
        text(entry.type),
        num(entry.amount),
        entry.cleared === true,
      ]);
    }
  }
  return { name: SHEET.transactions, rows };
}

function eventsSheet(document: BackupDocument): WorkbookSheet {
  const rows: Cell[][] = [['year', 'amount', 'kind', 'label', 'id']];
  for (const event of document.events ?? []) {
    rows.push([num(event.year), num(event.amount), text(event.kind), text(event.label), idText(event.id)]);
  }
  return { name: SHEET.events, rows };
}

function projectionsSheet(projection: readonly ProjectionFigures[]): WorkbookSheet {
  const rows: Cell[][] = [
    ['year', 'age', 'phase', 'spending', 'income', 'withdrawn', 'traditional', 'roth', 'taxable', 'total'],
  ];
  for (const row of projection) {
    rows.push([
      num(row.year),
      num(row.age),
      row.phase,
      ...[row.spend, row.income, row.wd, row.trad, row.roth, row.taxable, row.total].map(wholeUnits),
    ]);
  }
  return { name: SHEET.projections, rows };
}
