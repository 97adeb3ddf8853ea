// The rules by which a backup document becomes stored records: defaults for missing figures,
// ids as text, units to cents. Pure, so the database import and the preview store share them.
import type { BackupDocument, BackupPension } from './backup-document';
import type { PlanDocument } from './plan-document';
import type { BankAccount, BankTransaction, CustomAccount, Goal, OneTimeEvent, StockLot } from './records';
import { slotAccounts } from './retirement-slots';
import { toCents } from './to-cents';
import { UserError } from './user-error';

/**
 * What a document stands for, in storing order, every figure filled in. An empty id means
 * "give it a new one" to whatever stores the records.
 */
export interface BackupRecords {
  planDoc: PlanDocument;
  customAccounts: CustomAccount[];
  stocks: StockLot[];
  goals: Goal[];
  events: OneTimeEvent[];
  bankAccounts: { account: BankAccount; entries: Omit<BankTransaction, 'accountId' | 'importId'>[] }[];
}

const textId = (id: string | number | null | undefined): string =>
  id === undefined || id === null ? '' : String(id);

const optionalCurrency = (currency: string | null | undefined): { currency?: string } =>
  currency ? { currency } : {};

/** The retirement accounts a document stands for: its list, then its legacy slots with figures. */
export function accountRowsFromBackup(document: Pick<BackupDocument, 'customAccounts' | 'accounts'>): CustomAccount[] {
  const listed: CustomAccount[] = (document.customAccounts ?? []).map((account) => ({
    id: textId(account.id),
    label: account.label,
    kind: account.kind,
    balance: account.balance || 0,
    contribution: account.contribution || 0,
    employerMatch: account.employerMatch || 0,
    ...optionalCurrency(account.currency),
  }));
  return [...listed, ...slotAccounts(document.accounts ?? {})];
}

function planDocFromBackup(document: BackupDocument, pension: BackupPension): PlanDocument {
  return {
    currency: document.currency || 'USD',
    ...(document.rates === undefined ? {} : { rates: document.rates }),
    profile: document.profile,
    assumptions: document.assumptions,
    socialSecurity: document.socialSecurity,
    otherIncome: document.otherIncome,
    accounts: {
      pension: {
        monthlyBenefit: pension.monthlyBenefit || 0,
        ...optionalCurrency(pension.currency),
        startAge: pension.startAge || 65,
        // A given 0 is a real "no increase", unlike the 0 start age an empty field leaves.
        colaPct: pension.colaPct ?? 0,
        label: pension.label || 'Pension',
      },
    },
  };
}

/** Reads a document into records; fails when it has no pension settings to build a plan from. */
export function readBackupDocument(document: BackupDocument): BackupRecords {
  const pension = (document as Partial<BackupDocument> | null)?.accounts?.pension;
  if (typeof pension !== 'object' || pension === null) {
    throw new UserError('This backup has no pension settings (accounts.pension), so it cannot be imported.');
  }
  const transactions = document.banking?.transactions ?? {};
  return {
    planDoc: planDocFromBackup(document, pension),
    customAccounts: accountRowsFromBackup(document),
    stocks: (document.stocks ?? []).map((lot) => ({
      id: textId(lot.id),
      ticker: lot.ticker,
      shares: lot.shares || 0,
      buyPrice: lot.buyPrice || 0,
      currentPrice: lot.currentPrice || 0,
      ...optionalCurrency(lot.currency),
    })),
    goals: (document.goals ?? []).map((goal) => ({
      id: textId(goal.id),
      label: goal.label,
      targetCents: toCents(goal.target),
      currentCents: toCents(goal.current),
      deadlineYear: goal.deadline ?? null,
    })),
    events: (document.events ?? []).map((event) => ({
      id: textId(event.id),
      year: event.year,
      amount: event.amount || 0,
      kind: event.kind,
      label: event.label ?? '',
    })),
    bankAccounts: (document.banking?.accounts ?? []).map((account) => ({
      account: {
        id: textId(account.id),
        type: account.type,
        name: account.name,
        openingBalanceCents: toCents(account.openingBalance),
        ...optionalCurrency(account.currency),
      },
      // An account without an id in the document cannot have entries filed under it.
      entries: (account.id ? (transactions[account.id] ?? []) : []).map((entry) => ({
        id: textId(entry.id),
        date: entry.date,
        descr: entry.desc ?? '',
        memo: entry.memo ?? '',
        type: entry.type,
        amountCents: toCents(entry.amount),
        cleared: entry.cleared === true,
      })),
    })),
  };
}
