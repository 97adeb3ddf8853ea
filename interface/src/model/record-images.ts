// A record exactly as stored, with what the in-memory record leaves out (its creation and edit
// times, its place among rows of equal order), so an undone change can put it back as it was.
import type { BankTransaction, RecurringRule } from './records';

/** A register entry as stored. */
export interface TransactionImage {
  entry: BankTransaction;
  createdAt: string;
  /** Null until the entry is edited by hand; an import rollback reads it. */
  modifiedAt: string | null;
  /** Its place among entries of the same date (the row id in the database). */
  position: number;
}

/** A recurring rule as stored. */
export interface RecurringRuleImage {
  rule: RecurringRule;
  createdAt: string;
  /** Its place among rules of the same next date. */
  position: number;
}
