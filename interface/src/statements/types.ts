// What a statement file becomes before it touches the database: candidate register entries
// and the records that could not be read. Money is integer cents, its sign carried by `type`.
import type { EntryType } from '../model/records';

/** Which number comes first in a numeric date such as 03/04/2024. */
export type DateOrder = 'dmy' | 'mdy';

export type StatementFormat = 'ofx' | 'qif' | 'csv' | 'mt940' | 'camt';

/** One candidate register entry read from a statement file. */
export interface StatementEntry {
  date: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountCents: number;
  /** The key by which a re-imported row is recognised. */
  importId: string;
  /**
   * The key an earlier reader gave the same row, where it differs: when the file's text was read
   * as UTF-8 whatever its bytes, or a CSV's unsigned amounts were all read as credits before its
   * type column was read. A row imported back then is in the register under this one.
   */
  priorImportId?: string;
  /** CSV, QIF and MT940: the 1-based line (for QIF, the record's first line; for MT940, its :61: line). */
  sourceRow?: number;
  /** CSV, QIF and MT940: the line as read, or the record's lines joined with " | ". */
  rawText?: string;
}

export type StatementIssueType = 'bad_date' | 'bad_amount';

/** One record of the file that could not become an entry. */
export interface StatementIssue {
  issueType: StatementIssueType;
  detail: string;
  sourceRow?: number;
  rawText?: string;
}

/** A balance a statement states, and the day it is the balance of. */
export interface StatementBalance {
  /** Signed cents: negative when the account is overdrawn (or a card is owed). */
  balanceCents: number;
  /** YYYY-MM-DD. */
  date: string;
}

/** The whole reading of one statement file. */
export interface ParsedStatement {
  format: StatementFormat;
  entries: StatementEntry[];
  issues: StatementIssue[];
  /** The balance before the file's first entry, when the file says so (OFX, CSV, MT940, CAMT). */
  suggestedOpeningCents?: number;
  /**
   * The balance the statement closes on, when it states one (OFX's ledger balance, MT940's
   * closing balance, CAMT's closing booked balance): what the account can be reconciled to.
   */
  closingBalance?: StatementBalance;
  /** A masked account number (OFX, MT940, CAMT). */
  accountIdHint?: string;
  /** The order used for numeric dates (CSV and QIF). */
  dateOrder?: DateOrder;
}

/** Entries and issues of one format reader, before the format tag is attached. */
export type StatementReading = Omit<ParsedStatement, 'format'>;
