// What callers hand to the Store (and the preview store) to create or change a record: the
// records themselves, with ids that may be left out and fields the Store gives defaults.
import type { BankTransaction, CustomAccount, Goal, RecurringRule, StockLot } from './records';

/** A record as callers hand it to an upsert: the id may be left out for a new row. */
export type Upsert<T extends { id: string }> = Omit<T, 'id'> & { id?: string | null };

export type CustomAccountInput = Omit<Upsert<CustomAccount>, 'employerMatch' | 'currency'> & {
  employerMatch?: number | null;
  currency?: string | null;
};
export type StockLotInput = Omit<Upsert<StockLot>, 'currency'> & { currency?: string | null };
export type GoalInput = Omit<Upsert<Goal>, 'deadlineYear'> & { deadlineYear?: number | null };

export interface NewBankAccount {
  id?: string | null;
  type: string;
  name: string;
  openingBalanceCents?: number;
  currency?: string | null;
}

/** Fields of an account to change; a null currency returns it to the home currency. */
export interface BankAccountPatch {
  type?: string;
  name?: string;
  openingBalanceCents?: number;
  currency?: string | null;
}

/** A register entry to add: the id is made when missing, and typed entries have no import id. */
export type NewTransaction = Omit<BankTransaction, 'id' | 'importId'> & { id?: string | null; importId?: string | null };

export type TransactionPatch = Partial<Pick<BankTransaction, 'date' | 'descr' | 'memo' | 'type' | 'amountCents' | 'cleared'>>;

export interface NewReconciliation {
  accountId: string;
  statementDate: string;
  statementBalanceCents: number;
}

export type RecurringRuleInput = Omit<RecurringRule, 'id'> & { id?: string | null };
