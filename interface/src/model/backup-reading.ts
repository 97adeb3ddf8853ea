// The rules by which a backup document becomes stored records: defaults for missing figures,
// ids as text, units to cents. Pure, so the database import and the preview store share them.
// A document is read whole before anything is stored: lists that are not lists and records
// that could not be used (a figure beyond what money can be) refuse it in plain words.
import { DEFAULT_CURRENCY } from '../constants';
import type { BackupDocument, BackupPension } from './backup-document';
import type { PlanDocument } from './plan-document';
import { listOf, sectionOf, usableRecords } from './document-lists';
import type { HouseholdRecords } from './household-records';
import { readHouseholdKeys } from './household-reading';
import { UserError } from './user-error';
import type { BankAccount, BankTransaction, CustomAccount, Goal, OneTimeEvent, StockLot } from './records';
import { slotAccounts } from './retirement-slots';
import { toCents } from './to-cents';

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
  bankAccounts: { account: BankAccount; createdAt: string | null; entries: RestoredEntry[] }[];
  /** The optional keys beyond the plan and registers; a key the document lacks is absent here too. */
  household: HouseholdRecords;
}

/** A register entry to store; a null time means "now", a null import id an entry typed by hand. */
export type RestoredEntry = Omit<BankTransaction, 'accountId'> & { createdAt: string | null; modifiedAt: string | null };

/** Text where the document has a value, null where it has none; anything else is left for the checks to name. */
const orNull = <T>(value: T | undefined): T | null => (value === undefined ? null : value);

const textId = (id: string | number | null | undefined): string =>
  id === undefined || id === null ? '' : String(id);

const optionalCurrency = (currency: string | null | undefined): { currency?: string } =>
  currency ? { currency } : {};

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
  const bankAccounts = listOf(banking.accounts, 'bank accounts', 'banking.accounts').map((account) => {
    const record = usableRecords('bankAccount', [
      {
        id: textId(account.id),
        type: account.type,
        name: account.name,
        openingBalanceCents: toCents(account.openingBalance),
        ...optionalCurrency(account.currency),
      },
    ])[0];
    // An account without an id in the document cannot have entries filed under it.
    const entries = usableRecords(
      'restoredEntry',
      (account.id ? entriesOf(account.id) : []).map((entry) => ({
        id: textId(entry.id),
        date: entry.date,
        descr: entry.desc ?? '',
        memo: entry.memo ?? '',
        type: entry.type,
        amountCents: toCents(entry.amount),
        cleared: entry.cleared === true,
        importId: orNull(entry.importId),
        createdAt: orNull(entry.createdAt),
        modifiedAt: orNull(entry.modifiedAt),
      })),
    );
    refuseRepeatedImportIds(record, entries);
    return { account: record, createdAt: typeof account.createdAt === 'string' ? account.createdAt : null, entries };
  });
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
    bankAccounts,
    household: readHouseholdKeys(document, {
      accountIds: new Set(bankAccounts.map(({ account }) => account.id)),
      entryAccounts: new Map(bankAccounts.flatMap(({ account, entries }) => entries.map((entry) => [entry.id, account.id] as const))),
    }),
  };
}

/** Two entries of one account with the same statement id would be one statement line twice. */
function refuseRepeatedImportIds(account: BankAccount, entries: readonly RestoredEntry[]): void {
  const seen = new Set<string>();
  for (const entry of entries) {
    if (entry.importId === null) continue;
    if (seen.has(entry.importId)) {
      throw new UserError(
        `This backup cannot be imported: two register entries of the bank account "${account.name}" carry the import id "${entry.importId}".`,
      );
    }
    seen.add(entry.importId);
  }
}
