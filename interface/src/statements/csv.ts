// Delimited statements: columns found by their header names, one entry per data line.
import { signedAmount } from '../model/signed-amount';
import { utcToday } from '../model/utc-today';
import { centsOf, type DecimalMark, entryTypeOf, signedCentsOf } from './amounts';
import {
  type CsvColumns,
  directionOf,
  findColumns,
  findEnglishColumns,
  namesSortCode,
  readableColumns,
  transactionTypeDirection,
} from './csv-columns';
import { CsvFieldReader, isEmptyRow, splitCsvLine } from './csv-fields';
import { type CsvLayout, HEADER_COLUMNS, sniffCsv } from './csv-layout';
import { DateOrderEvidence, type DateForms, dateReader } from './dates';
import { LineWalker } from './lines';
import { ReadingRules } from './reading-rules';
import { NO_DESCRIPTION, rowIdMaker } from './row-ids';
import type { DateOrder, StatementEntry, StatementIssue, StatementReading } from './types';
import { UserError } from '../model/user-error';

export { splitCsvLine } from './csv-fields';
export type { CsvColumns } from './csv-columns';

export const CSV_COLUMNS_MISSING =
  'CSV needs a date column and an amount (or debit/credit) column — could not find them in the header row';

/** Reads one amount field of a file: its decimal mark settled, and the reading's rules applied. */
type AmountReader = (field: string) => number | undefined;

/** A debit or credit column's amount when it holds a number worth at least a cent. */
function nonZeroAmount(fields: CsvFieldReader, column: number, readAmount: AmountReader): number | undefined {
  if (column < 0) return undefined;
  const value = readAmount(fields.field(column));
  return value !== undefined && centsOf(value) !== 0 ? Math.abs(value) : undefined;
}

/** Which way a line's amount goes by its direction flag or, in `typeColumn`, its transaction type. */
function lineDirection(fields: CsvFieldReader, columns: CsvColumns, typeColumn: number): -1 | 1 | undefined {
  const flags = columns.direction ?? -1;
  if (flags >= 0) return directionOf(fields.field(flags));
  return typeColumn >= 0 ? transactionTypeDirection(fields.field(typeColumn)) : undefined;
}

/**
 * The signed amount of a data line: the amount column first (turned by the direction column, or
 * by `typeColumn` when that is not -1, where the line's flag or type says a way), then debit,
 * then credit.
 */
function lineAmount(fields: CsvFieldReader, columns: CsvColumns, readAmount: AmountReader, typeColumn: number): number | undefined {
  if (columns.amount >= 0) {
    const amount = readAmount(fields.field(columns.amount));
    if (amount !== undefined) {
      const direction = lineDirection(fields, columns, typeColumn);
      return direction === undefined ? amount : direction * Math.abs(amount);
    }
  }
  const debit = nonZeroAmount(fields, columns.debit, readAmount);
  if (debit !== undefined) return -debit;
  return nonZeroAmount(fields, columns.credit, readAmount);
}

/** Moves to the next data line of a layout (blank lines stepped over); false at the end. */
function nextDataLine(line: LineWalker, layout: CsvLayout): boolean {
  while (line.next()) if (line.number >= layout.firstDataLine) return true;
  return false;
}

/** True when the amount field of some data line reads negative: the file signs its amounts itself. */
function signsAmounts(text: string, layout: CsvLayout, amountColumn: number, readAmount: AmountReader): boolean {
  const fields = new CsvFieldReader(layout.delimiter, amountColumn + 1);
  for (const line = new LineWalker(text); nextDataLine(line, layout); ) {
    fields.read(line.text);
    const amount = readAmount(fields.field(amountColumn));
    if (amount !== undefined && amount < 0) return true;
  }
  return false;
}

/**
 * The transaction type column that decides which way this file's amounts go, or -1. It decides
 * only where every amount is written unsigned: in a file that signs its amounts the sign already
 * says it, and a type column beside it is not read, so no amount is turned twice.
 */
function typeColumnTurning(text: string, layout: CsvLayout, columns: CsvColumns, readAmount: AmountReader): number {
  const typeColumn = columns.transactionType ?? -1;
  if (typeColumn < 0 || columns.amount < 0) return -1;
  return signsAmounts(text, layout, columns.amount, readAmount) ? -1 : typeColumn;
}

/** How the data lines of a file are read beyond its layout, columns and date order. */
export interface RowReading {
  /** Today's rules for two-digit years and amounts, or the former ones. */
  rules: ReadingRules;
  /** The decimal mark, when the file's reader knows it; else each amount settles its own. */
  decimalMark?: DecimalMark;
  /** The date forms read; every form by default. */
  dateForms?: DateForms;
}

/**
 * Reads the data lines of a delimited statement whose layout, columns and date order are known:
 * one entry per line, or an issue saying why the line gives none.
 */
export function readCsvRows(
  text: string,
  layout: CsvLayout,
  columns: CsvColumns,
  dateOrder: DateOrder,
  { rules, decimalMark, dateForms = 'all' }: RowReading,
): StatementReading {
  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];
  const balances = new Map<StatementEntry, number>();
  const importId = rowIdMaker('csv');
  const fields = new CsvFieldReader(layout.delimiter, Math.max(...Object.values(columns).filter((column) => column !== undefined)) + 1);
  const readDate = dateReader(dateOrder, dateForms, rules.fullYear);
  const readAmount: AmountReader = (field) => rules.amount(field, decimalMark);
  const typeColumn = typeColumnTurning(text, layout, columns, readAmount);
  // Before the type column was read, a file of unsigned amounts gave every entry as a credit;
  // the ids of that reading are kept as prior ids, so a file imported then is known again.
  const formerImportId = rowIdMaker('csv');

  const line = new LineWalker(text);
  const issue = (issueType: StatementIssue['issueType'], detail: string): void => {
    issues.push({ issueType, detail, sourceRow: line.number, rawText: line.text });
  };
  while (nextDataLine(line, layout)) {
    // A row of empty cells is a blank line, not a row whose date cannot be read.
    if (isEmptyRow(line.text, layout.delimiter)) continue;
    fields.read(line.text);
    const dateField = fields.field(columns.date);
    const date = readDate(dateField);
    if (date === undefined) {
      issue('bad_date', `Line ${line.number}: unusable date "${dateField}"`);
      continue;
    }
    const amount = lineAmount(fields, columns, readAmount, typeColumn);
    if (amount === undefined) {
      issue('bad_amount', `Line ${line.number}: no usable amount`);
      continue;
    }
    const amountCents = centsOf(amount);
    if (amountCents === 0) {
      issue('bad_amount', `Line ${line.number}: zero amount`);
      continue;
    }
    const type = entryTypeOf(amount);
    const descr = fields.field(columns.description) || NO_DESCRIPTION;
    const entry: StatementEntry = {
      date,
      descr,
      memo: fields.field(columns.memo),
      type,
      amountCents,
      importId: importId(date, amountCents, type, descr),
      sourceRow: line.number,
      rawText: line.text,
    };
    if (typeColumn >= 0) {
      const priorImportId = formerImportId(date, amountCents, 'credit', descr);
      if (priorImportId !== entry.importId) entry.priorImportId = priorImportId;
    }
    entries.push(entry);
    const balance = columns.balance >= 0 ? readAmount(fields.field(columns.balance)) : undefined;
    if (balance !== undefined) balances.set(entry, signedCentsOf(balance));
  }

  const reading: StatementReading = { entries, issues, dateOrder };
  if (columns.balance >= 0 && entries.length > 0) {
    const opening = openingFromBalances(entries, balances);
    if (opening !== undefined) reading.suggestedOpeningCents = opening;
  }
  return reading;
}

/** The order of the numeric dates in the date column of the data lines, or the fallback. */
function csvDateOrder(text: string, layout: CsvLayout, dateColumn: number, fallback: DateOrder): DateOrder {
  const evidence = new DateOrderEvidence();
  const fields = new CsvFieldReader(layout.delimiter, dateColumn + 1);
  for (const line = new LineWalker(text); nextDataLine(line, layout); ) {
    fields.read(line.text);
    evidence.note(fields.field(dateColumn));
  }
  return evidence.order(fallback);
}

/** Reads the data lines under a header whose columns are found. */
function readUnderHeader(
  text: string,
  layout: CsvLayout,
  names: string[],
  columns: CsvColumns,
  fallback: DateOrder,
  rules: ReadingRules,
  dateForms: DateForms,
): StatementReading {
  // UK exports carry the bank's sort code and write dates day first.
  const orderFallback = names.some(namesSortCode) ? 'dmy' : fallback;
  const dateOrder = csvDateOrder(text, layout, columns.date, orderFallback);
  return readCsvRows(text, layout, columns, dateOrder, { rules, dateForms });
}

/** A reading of the file with the layout and columns it was made with. */
interface LaidOutReading {
  layout: CsvLayout;
  columns: CsvColumns;
  reading: StatementReading;
}

const sameLayout = (a: CsvLayout, b: CsvLayout): boolean =>
  a.delimiter === b.delimiter && a.headerLine === b.headerLine && a.firstDataLine === b.firstDataLine;

/** True when two sets of columns read the same fields (no direction or type column is -1). */
const sameColumns = (a: CsvColumns, b: CsvColumns): boolean =>
  a.date === b.date && a.amount === b.amount && a.debit === b.debit && a.credit === b.credit &&
  a.description === b.description && a.memo === b.memo && a.balance === b.balance &&
  (a.direction ?? -1) === (b.direction ?? -1) && (a.transactionType ?? -1) === (b.transactionType ?? -1);

/**
 * Reads with the sniffed delimiter and header line, the column names of every language we know
 * and every date form; undefined when no header names a date and an amount column. `first` is
 * the reading in the original date forms, when one was made.
 */
function readSniffed(text: string, fallback: DateOrder, rules: ReadingRules, first?: LaidOutReading): StatementReading | undefined {
  const { layout, header } = sniffCsv(text);
  const columns = header === undefined ? undefined : findColumns(header);
  if (header === undefined || columns === undefined || !readableColumns(columns)) return undefined;
  // Over the same lines and columns, the reading in every date form differs from the first only
  // on lines whose date the original forms could not read: with no such line it is the first
  // reading again, and is not made a second time (a 10 MB file whose lines all lack an amount
  // was read twice).
  const sameAsFirst =
    first !== undefined && sameLayout(first.layout, layout) && sameColumns(first.columns, columns) &&
    !first.reading.issues.some((issue) => issue.issueType === 'bad_date');
  return sameAsFirst ? first.reading : readUnderHeader(text, layout, header, columns, fallback, rules, 'all');
}

/**
 * Reads a delimited statement; fails only when no header names its date and amount columns.
 * A file whose first line names them in English words, split at commas, is read exactly as the
 * first reader read it (its dates in the original forms), so its entries and import ids never
 * change — unless that reading gives no entry at all: such a file never staged anything, so
 * it is read anew the sniffed way (a semicolon file whose whole first line holds "date" and
 * "amount", dates as 2024/01/15), keeping the first reading when that gives no entry either.
 * Any other file is read the sniffed way. The one change to the first reading: a file of unsigned
 * amounts with a transaction type column has its debits read as debits, each entry whose id that
 * changes keeping the first reading's id as its prior import id. Two-digit years and amounts are
 * read by `rules` (today's, by default).
 */
export function parseCsv(text: string, fallback: DateOrder, rules = ReadingRules.seenFrom(utcToday())): StatementReading {
  const lines = new LineWalker(text);
  if (!lines.next()) return { entries: [], issues: [], dateOrder: fallback };
  const headerLine = lines.number;
  const names = splitCsvLine(lines.text, HEADER_COLUMNS);
  if (!lines.next()) return { entries: [], issues: [], dateOrder: fallback };

  const english = findEnglishColumns(names);
  if (readableColumns(english)) {
    const layout: CsvLayout = { delimiter: ',', headerLine, firstDataLine: headerLine + 1 };
    const first = readUnderHeader(text, layout, names, english, fallback, rules, 'original');
    if (first.entries.length > 0) return first;
    const sniffed = readSniffed(text, fallback, rules, { layout, columns: english, reading: first });
    return sniffed !== undefined && sniffed.entries.length > 0 ? sniffed : first;
  }
  const sniffed = readSniffed(text, fallback, rules);
  if (sniffed === undefined) throw new UserError(CSV_COLUMNS_MISSING);
  return sniffed;
}

/**
 * The balance before the statement's earliest entry: that entry's running balance minus its
 * own amount. In a newest-first file the earliest entry of its day stands lowest.
 */
function openingFromBalances(
  entries: StatementEntry[],
  balances: Map<StatementEntry, number>,
): number | undefined {
  const newestFirst = entries[0].date > entries[entries.length - 1].date;
  const earliestDate = entries.reduce((min, e) => (e.date < min ? e.date : min), entries[0].date);
  const onEarliest = entries.filter((e) => e.date === earliestDate);
  const earliest = newestFirst ? onEarliest[onEarliest.length - 1] : onEarliest[0];
  const balance = balances.get(earliest);
  return balance === undefined ? undefined : balance - signedAmount(earliest);
}
