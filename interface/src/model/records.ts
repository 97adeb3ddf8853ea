// The records the Store reads and writes. Banking money and goals are integer cents; plan
// records (retirement accounts, lots, events) are decimal units. An absent `currency` means
// the plan's home currency (stored as the empty text).

export type EntryType = 'debit' | 'credit';
export type Frequency = 'weekly' | 'biweekly' | 'monthly' | 'yearly';
export type AccountKind = 'traditional' | 'roth' | 'taxable';
export type EventKind = 'inflow' | 'outflow';

export interface BankAccount {
  id: string;
  type: string;
  name: string;
  openingBalanceCents: number;
  currency?: string;
}

export interface BankTransaction {
  id: string;
  accountId: string;
  date: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountCents: number;
  cleared: boolean;
  importId: string | null;
}

export interface Reconciliation {
  id: string;
  accountId: string;
  statementDate: string;
  statementBalanceCents: number;
  reconciledAt: string;
}

export interface NetWorthSnapshot {
  date: string;
  netWorthCents: number;
}

export interface RecurringRule {
  id: string;
  accountId: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountCents: number;
  frequency: Frequency;
  anchorDay: number;
  nextDate: string;
  active: boolean;
}

export interface AccountBalance {
  accountId: string;
  balanceCents: number;
  clearedBalanceCents: number;
}

export interface CustomAccount {
  id: string;
  label: string;
  kind: AccountKind;
  balance: number;
  contribution: number;
  employerMatch: number;
  currency?: string;
}

export interface StockLot {
  id: string;
  ticker: string;
  shares: number;
  buyPrice: number;
  currentPrice: number;
  currency?: string;
}

export interface Goal {
  id: string;
  label: string;
  targetCents: number;
  currentCents: number;
  deadlineYear: number | null;
}

export interface OneTimeEvent {
  id: string;
  year: number;
  amount: number;
  kind: EventKind;
  label: string;
}
