// The backup document written as nine sheets: eight a person can read and edit, and App_State,
// which carries the whole document as JSON and wins when the workbook is read back.
import { DEFAULT_CURRENCY } from '../constants';
import type { ProjectionRow } from '../engine/projection';
import type { BackupDocument, DocumentId } from '../model/backup-document';
import { num, splitCellText, text } from './cell-values';
import { householdSheets } from './household-sheets';
import type { Cell, Workbook, WorkbookSheet } from './workbook';

export { splitCellText };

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

/**
 * The whole state and the projection as a workbook of nine sheets, and, for a document carrying
 * the household's rules, reconciliations and imports, a readable sheet of each before App_State.
 */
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
    ...householdSheets(document),
    { name: SHEET.appState, rows: [['json'], splitCellText(JSON.stringify(document))] },
  ];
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
