// The whole-state document: plan settings, planning records, bank accounts and registers, in
// decimal units. Documents are read from files written by older versions too, so the list
// entries allow every field the import has a default for to be missing.
import { DEFAULT_CURRENCY } from '../constants';
import { entryTrailKeys, householdKeys, type BackupEntryTrail, type HouseholdKeys } from './household-document';
import type { HouseholdTrail } from './household-records';
import type { PlanDocument, PlanSnapshot } from './plan-document';
import type { AccountKind, EntryType, EventKind, Goal, OneTimeEvent } from './records';
import type { RetirementSlot, RetirementSlotKey } from './retirement-slots';

/** Ids of lots, goals, events and entries may be numbers in older documents. */
export type DocumentId = string | number;

export interface BackupPension {
  monthlyBenefit?: number;
  startAge?: number;
  colaPct?: number;
  label?: string;
  currency?: string;
}

export type BackupAccounts = { pension: BackupPension } & Partial<Record<RetirementSlotKey, RetirementSlot>>;

export interface BackupCustomAccount {
  id?: DocumentId;
  label: string;
  kind: AccountKind;
  balance?: number;
  contribution?: number;
  employerMatch?: number;
  currency?: string;
}

export interface BackupStock {
  id?: DocumentId;
  ticker: string;
  shares?: number;
  buyPrice?: number;
  currentPrice?: number;
  currency?: string;
}

export interface BackupGoal {
  id?: DocumentId;
  label: string;
  target?: number;
  current?: number;
  deadline?: number;
}

export interface BackupEvent {
  id?: DocumentId;
  year: number;
  amount?: number;
  kind: EventKind;
  label?: string;
}

export interface BackupBankAccount {
  id?: string;
  type: string;
  name: string;
  openingBalance?: number;
  currency?: string;
  createdAt?: string;
}

export interface BackupEntry extends BackupEntryTrail {
  id?: DocumentId;
  date: string;
  desc?: string;
  memo?: string;
  type: EntryType;
  amount?: number;
  cleared?: boolean;
}

/** The plan document's settings with the retirement slots of older documents, plus every record. */
export interface BackupDocument extends Omit<PlanDocument, 'accounts'>, HouseholdKeys {
  accounts: BackupAccounts;
  customAccounts: BackupCustomAccount[];
  stocks: BackupStock[];
  goals: BackupGoal[];
  events?: BackupEvent[];
  banking: {
    accounts: BackupBankAccount[];
    transactions: Record<string, BackupEntry[]>;
  };
}

/** What the document is built from: the loaded snapshot's planning and banking parts. */
export interface BackupSource extends PlanSnapshot {
  goals: Goal[];
  events: OneTimeEvent[];
}

/** A fresh copy of the built-in starting document (new database, "Reset everything"). */
export function defaultBackupDocument(): BackupDocument {
  return {
    currency: DEFAULT_CURRENCY,
    profile: {
      name: '',
      age: 47,
      retirementAge: 62,
      annualIncome: 0,
      partner: { enabled: false, name: '', age: 45, ssMonthly: 0, ssClaimAge: 67 },
    },
    assumptions: {
      expectedReturn: 7,
      inflation: 3,
      stdev: 12,
      taxRate: 15,
      retireSpending: 0,
      gogo: 100,
      slow: 85,
      nogo: 75,
      phase2Age: 75,
      phase3Age: 85,
      horizonAge: 95,
    },
    socialSecurity: { estimatedMonthly: 0, claimAge: 67 },
    otherIncome: { monthlyAmount: 0, label: 'Part-time / Other' },
    accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension' } },
    customAccounts: [
      { id: 'a1', label: '401(k) Traditional', kind: 'traditional', balance: 0, contribution: 0, employerMatch: 0 },
      { id: 'a2', label: '401(k) Roth', kind: 'roth', balance: 0, contribution: 0 },
      { id: 'a3', label: 'Roth IRA', kind: 'roth', balance: 0, contribution: 0 },
    ],
    stocks: [],
    goals: [],
    banking: {
      accounts: [
        { id: 'chk1', type: 'Checking', name: 'Checking', openingBalance: 0 },
        { id: 'sav1', type: 'Savings', name: 'Savings', openingBalance: 0 },
      ],
      transactions: {},
    },
  };
}

function withCurrency<T extends object>(record: T, currency: string | undefined): T & { currency?: string } {
  return currency ? { ...record, currency } : record;
}

/**
 * Writes the loaded snapshot as a document; amounts keep their own currencies. With the
 * household's trail (rules, reconciliations, imports and their log, layouts, history, each
 * entry's statement id and times) the document carries everything a restore needs.
 */
export function buildBackupDocument(source: BackupSource, trail?: HouseholdTrail): BackupDocument {
  // A deep copy, so later edits of the snapshot never reach a document already handed out.
  const doc: PlanDocument = structuredClone(source.doc);
  const document: BackupDocument = {
    currency: doc.currency,
    ...(doc.rates ? { rates: doc.rates } : {}),
    profile: doc.profile,
    assumptions: doc.assumptions,
    socialSecurity: doc.socialSecurity,
    otherIncome: doc.otherIncome,
    accounts: doc.accounts,
    customAccounts: source.customs.map((a) =>
      withCurrency(
        {
          id: a.id,
          label: a.label,
          kind: a.kind,
          balance: a.balance,
          contribution: a.contribution,
          employerMatch: a.employerMatch,
        },
        a.currency,
      ),
    ),
    stocks: source.stocks.map((s) =>
      withCurrency(
        { id: s.id, ticker: s.ticker, shares: s.shares, buyPrice: s.buyPrice, currentPrice: s.currentPrice },
        s.currency,
      ),
    ),
    goals: source.goals.map((g) => ({
      id: g.id,
      label: g.label,
      target: g.targetCents / 100,
      current: g.currentCents / 100,
      ...(g.deadlineYear === null ? {} : { deadline: g.deadlineYear }),
    })),
    events: source.events.map((e) => ({ id: e.id, year: e.year, amount: e.amount, kind: e.kind, label: e.label })),
    banking: {
      accounts: source.bankAccounts.map((b) =>
        withCurrency(
          {
            id: b.id,
            type: b.type,
            name: b.name,
            openingBalance: b.openingBalanceCents / 100,
            ...(trail?.accountsCreatedAt[b.id] ? { createdAt: trail.accountsCreatedAt[b.id] } : {}),
          },
          b.currency,
        ),
      ),
      transactions: {},
    },
  };
  for (const [accountId, entries] of Object.entries(source.txns)) {
    document.banking.transactions[accountId] = entries.map((t) => ({
      id: t.id,
      date: t.date,
      desc: t.descr,
      memo: t.memo,
      type: t.type,
      amount: t.amountCents / 100,
      cleared: t.cleared,
      ...entryTrailKeys(trail?.entryTrails[t.id]),
    }));
  }
  return trail ? { ...document, ...householdKeys(trail.records) } : document;
}
