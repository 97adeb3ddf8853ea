// The rules by which a backup document becomes stored records: defaults for missing figures,
// ids as text, units to cents. Pure, so the database import and the preview store share them.
// A document is read whole before anything is stored: lists that are not lists and records
// that could not be used (a figure beyond what money can be) refuse it in plain words.
import { DEFAULT_CURRENCY } from '../constants';
import type { BackupDocument, BackupPension } from './backup-document';
import type { PlanDocument } from './plan-document';
import { recordProblem, type RecordKind, type RecordOf } from './record-checks';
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

const isRecord = (value: unknown): boolean => typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * The document's list, or an empty one when it has none. Anything else (a hand-edited file,
 * another program's) is refused here rather than failing later as "….map is not a function".
 */
function listOf<T>(value: readonly T[] | null | undefined, what: string, path: string): readonly T[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) throw new UserError(`This backup's ${what} (${path}) are not a list, so it cannot be imported.`);
  if (!value.every(isRecord)) {
    throw new UserError(`This backup's ${what} (${path}) hold an entry that is not a record, so it cannot be imported.`);
  }
  return value;
}

/** A section of the document (such as banking), or an empty one when missing; anything else is refused. */
function sectionOf<T extends object>(value: T | null | undefined, path: string): Partial<T> {
  if (value === undefined || value === null) return {};
  if (!isRecord(value)) throw new UserError(`This backup's ${path} is not in the form Tallowmere writes, so it cannot be imported.`);
  return value as Partial<T>;
}

/** The records unchanged, once every one of them can be used; the first that cannot refuses the document. */
function usableRecords<K extends RecordKind, T extends RecordOf[K]>(kind: K, records: T[]): T[] {
  for (const record of records) {
    const found = recordProblem(kind, record);
    if (found) throw new UserError(`This backup cannot be imported: ${found.record} — ${found.problem}.`);
  }
  return records;
}

/** The retirement accounts a document stands for: its list, then its legacy slots with figures. */
export function accountRowsFromBackup(document: Pick<BackupDocument, 'customAccounts' | 'accounts'>): CustomAccount[] {
  const accounts = listOf(document.customAccounts, 'retirement accounts', 'customAccounts');
  const listed: CustomAccount[] = accounts.map((account) => ({
    id: textId(account.id),
    label: account.label,
    kind: account.kind,
    balance: account.balance || 0,
    contribution: account.contribution || 0,
    employerMatch: account.employerMatch || 0,
    ...optionalCurrency(account.currency),
  }));
  return usableRecords('retirementAccount', [...listed, ...slotAccounts(sectionOf(document.accounts, 'accounts'))]);
}

function planDocFromBackup(document: BackupDocument, pension: BackupPension): PlanDocument {
  return {
    currency: document.currency || DEFAULT_CURRENCY,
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
  const banking = sectionOf(document.banking, 'banking');
  const transactions = sectionOf(banking.transactions, 'banking.transactions');
  const entriesOf = (accountId: string) =>
    listOf(transactions[accountId], 'register entries', `banking.transactions.${accountId}`);
  return {
    planDoc: planDocFromBackup(document, pension),
    customAccounts: accountRowsFromBackup(document),
    stocks: usableRecords('stockLot', listOf(document.stocks, 'stock lots', 'stocks').map((lot) => ({
      id: textId(lot.id),
      ticker: lot.ticker,
      shares: lot.shares || 0,
      buyPrice: lot.buyPrice || 0,
      currentPrice: lot.currentPrice || 0,
      ...optionalCurrency(lot.currency),
    }))),
    goals: usableRecords('goal', listOf(document.goals, 'goals', 'goals').map((goal) => ({
      id: textId(goal.id),
      label: goal.label,
      targetCents: toCents(goal.target),
      currentCents: toCents(goal.current),
      deadlineYear: goal.deadline ?? null,
    }))),
    events: usableRecords('oneTimeEvent', listOf(document.events, 'one-time events', 'events').map((event) => ({
      id: textId(event.id),
      year: event.year,
      amount: event.amount || 0,
      kind: event.kind,
      label: event.label ?? '',
    }))),
    bankAccounts: listOf(banking.accounts, 'bank accounts', 'banking.accounts').map((account) => ({
      account: usableRecords('bankAccount', [
        {
          id: textId(account.id),
          type: account.type,
          name: account.name,
          openingBalanceCents: toCents(account.openingBalance),
          ...optionalCurrency(account.currency),
        },
      ])[0],
      // An account without an id in the document cannot have entries filed under it.
      entries: usableRecords(
        'entry',
        (account.id ? entriesOf(account.id) : []).map((entry) => ({
          id: textId(entry.id),
          date: entry.date,
          descr: entry.desc ?? '',
          memo: entry.memo ?? '',
          type: entry.type,
          amountCents: toCents(entry.amount),
          cleared: entry.cleared === true,
        })),
      ),
    })),
  };
}
