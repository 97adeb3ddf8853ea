// Reading a CSV statement whose columns the header does not name in words the reader knows, by
// a mapping the user chose: what each column holds, the order of numeric dates and the decimal
// mark. A mapping is remembered under a signature of the file's layout, so the next file laid
// out alike is read the same way without asking again.
import { utcToday } from '../model/utc-today';
import type { DecimalMark } from './amounts';
import { type CsvColumns, readCsvRows, splitCsvLine } from './csv';
import { findColumns, readableColumns } from './csv-columns';
import { CSV_DELIMITERS } from './csv-fields';
import type { CsvDelimiter, CsvLayout } from './csv-layout';
import { DateOrderEvidence, parseStatementDate } from './dates';
import { LineWalker, lineBreakOf, type NumberedLine } from './lines';
import { readKeepingFormerIds } from './reading-rules';
import type { DateOrder, StatementReading } from './types';

export type { DecimalMark } from './amounts';

/** What a column of the file holds; "ignore" columns are not read. */
export type ColumnRole = 'date' | 'amount' | 'debit' | 'credit' | 'description' | 'memo' | 'balance' | 'ignore';

/** Every role, in the order the column drop-downs offer them. */
export const COLUMN_ROLES: readonly ColumnRole[] = ['date', 'amount', 'debit', 'credit', 'description', 'memo', 'balance', 'ignore'];

/** Each role as the column drop-downs and the list of remembered layouts name it. */
export const COLUMN_ROLE_NAMES: Readonly<Record<ColumnRole, string>> = {
  date: 'Date',
  amount: 'Amount',
  debit: 'Debit',
  credit: 'Credit',
  description: 'Description',
  memo: 'Memo',
  balance: 'Balance',
  ignore: 'Ignore',
};

/** How a file is read without a recognised header; stored as JSON with a remembered layout. */
export interface ColumnMapping {
  delimiter: CsvDelimiter;
  /** 1-based line number of the header line; null when the file's first line is data. */
  headerLine: number | null;
  /** 1-based line number of the first data line. */
  firstDataLine: number;
  /** The role of each column, by position; columns past the list are ignored. */
  roles: ColumnRole[];
  dateOrder: DateOrder;
  decimalMark: DecimalMark;
}

/** The first rows of a file cut into fields, as the mapping table shows them. */
export interface PreviewTable {
  header: string[] | null;
  rows: { line: number; fields: string[] }[];
  /** The widest of the header and the rows. */
  columnCount: number;
}

/** How many data rows a headerless file's signature looks at. */
const SHAPE_ROWS = 20;

/** A line walk that stops at each data line. */
interface DataLines extends NumberedLine {
  next(): boolean;
}

/** The data lines of the text from `firstDataLine` on, walked in place. */
function dataLinesFrom(text: string, firstDataLine: number): DataLines {
  const walker = new LineWalker(text);
  return {
    get number() {
      return walker.number;
    },
    get text() {
      return walker.text;
    },
    next() {
      while (walker.next()) if (walker.number >= firstDataLine) return true;
      return false;
    },
  };
}

/** The text of line `number` (1-based, as it stands in the file), or undefined. */
function lineAt(text: string, number: number): string | undefined {
  for (const walker = new LineWalker(text); walker.next(); ) {
    if (walker.number === number) return walker.text;
    if (walker.number > number) return undefined;
  }
  return undefined;
}

/** The header's fields and the first `rows` data rows of the file, cut at the layout's delimiter. */
export function previewTable(text: string, layout: CsvLayout | ColumnMapping, rows: number): PreviewTable {
  const headerText = layout.headerLine == null ? undefined : lineAt(text, layout.headerLine);
  const header = headerText === undefined ? null : splitCsvLine(headerText, Infinity, layout.delimiter);
  const read: PreviewTable['rows'] = [];
  for (const line = dataLinesFrom(text, layout.firstDataLine); read.length < rows && line.next(); ) {
    read.push({ line: line.number, fields: splitCsvLine(line.text, Infinity, layout.delimiter) });
  }
  const columnCount = Math.max(header?.length ?? 0, ...read.map((row) => row.fields.length));
  return { header, rows: read, columnCount };
}

type CellShape = 'date' | 'number' | 'text' | 'empty';

// A number as banks write one: an optional sign or parenthesis, a currency sign or code, digits
// with "." "," "'" or spaces between them.
const NUMBER_LIKE = /^[(+-]?\s*(?:[^\d\s.,()+-]{1,3}\s*)?[+-]?\d[\d.,' ]*\)?\s*(?:[^\d\s.,()+-]{1,3})?[+-]?$/;

/** More digits than any amount has (a trillion and its cents): an account or card number. */
const MAX_AMOUNT_DIGITS = 15;

function cellShape(value: string): CellShape {
  if (value === '') return 'empty';
  if (parseStatementDate(value, 'dmy') !== undefined || parseStatementDate(value, 'mdy') !== undefined) return 'date';
  const digits = value.replace(/\D/g, '').length;
  return NUMBER_LIKE.test(value) && digits <= MAX_AMOUNT_DIGITS ? 'number' : 'text';
}

/**
 * What a column holds over the sampled rows: the shape most of its filled cells have (so a
 * closing "Total" line does not turn a date column into text), "text" on a tie, "empty" when it
 * never holds anything.
 */
function columnShape(values: readonly string[]): CellShape {
  const counts = new Map<CellShape, number>();
  for (const value of values) {
    const cell = cellShape(value);
    if (cell !== 'empty') counts.set(cell, (counts.get(cell) ?? 0) + 1);
  }
  const ranked = [...counts].sort((a, b) => b[1] - a[1]);
  if (ranked.length === 0) return 'empty';
  return ranked.length > 1 && ranked[0][1] === ranked[1][1] ? 'text' : ranked[0][0];
}

function columnShapes(table: PreviewTable): CellShape[] {
  return Array.from({ length: table.columnCount }, (_, column) => columnShape(table.rows.map((row) => row.fields[column] ?? '')));
}

const DELIMITER_NAMES: Record<CsvDelimiter, string> = { ',': 'comma', ';': 'semicolon', '\t': 'tab', '|': 'pipe' };

/**
 * The key a remembered mapping is found by. A file with a header is known by its delimiter and
 * its header's names (case and spacing aside); a headerless file by its delimiter, its column
 * count and the shape of each column over its first rows (date, number, text).
 */
export function layoutSignature(text: string, layout: CsvLayout | ColumnMapping): string {
  const table = previewTable(text, layout, SHAPE_ROWS);
  const delimiter = DELIMITER_NAMES[layout.delimiter];
  if (table.header !== null) {
    const names = table.header.map((name) => name.toLowerCase().replace(/\s+/g, ' '));
    return `header ${delimiter} ${JSON.stringify(names)}`;
  }
  // A column empty in the first rows is most often one side of a debit/credit pair, whose
  // other file may open with the other side: both count as numbers here.
  const shapes = columnShapes(table).map((shape) => (shape === 'empty' ? 'number' : shape));
  return `rows ${delimiter} ${table.columnCount} ${shapes.join(',')}`;
}

/** The columns a mapping reads, each role's position or -1; the first column with a role takes it. */
export function mappedColumns(roles: readonly ColumnRole[]): CsvColumns {
  const at = (role: ColumnRole) => roles.indexOf(role);
  return {
    date: at('date'),
    amount: at('amount'),
    debit: at('debit'),
    credit: at('credit'),
    description: at('description'),
    memo: at('memo'),
    balance: at('balance'),
  };
}

/** True when the mapping names a date column and an amount, debit or credit column. */
export function mappingIsComplete(mapping: Pick<ColumnMapping, 'roles'>): boolean {
  return readableColumns(mappedColumns(mapping.roles));
}

/** The decimal mark most of the file's number cells use: a comma before one or two last digits. */
function guessDecimalMark(table: PreviewTable, shapes: readonly CellShape[]): DecimalMark {
  let commas = 0;
  let points = 0;
  for (const row of table.rows) {
    row.fields.forEach((value, column) => {
      if (shapes[column] !== 'number') return;
      if (/,\d{1,2}\)?[+-]?$/.test(value)) commas++;
      else if (/\.\d{1,2}\)?[+-]?$/.test(value)) points++;
    });
  }
  return commas > points ? ',' : '.';
}

/** True when the two columns are never both filled in the rows and each is filled in some: the two sides of a debit/credit pair. */
function sidesOfOnePair(table: PreviewTable, a: number, b: number): boolean {
  const filled = (row: { fields: string[] }, column: number) => (row.fields[column] ?? '') !== '';
  return (
    table.rows.every((row) => !(filled(row, a) && filled(row, b))) &&
    table.rows.some((row) => filled(row, a)) &&
    table.rows.some((row) => filled(row, b))
  );
}

/** The roles the header's names give, in the words the header reader knows for each. */
function rolesFromHeader(header: readonly string[], count: number): ColumnRole[] {
  const roles: ColumnRole[] = Array.from({ length: count }, () => 'ignore');
  const found = findColumns(header);
  for (const role of COLUMN_ROLES) {
    if (role === 'ignore') continue;
    const column = found[role];
    if (column >= 0 && column < count && roles[column] === 'ignore') roles[column] = role;
  }
  return roles;
}

/**
 * A first mapping for a file to start the user from: the roles its header names (when it has
 * one), then the first date column, the first number column as the amount (or two that are never
 * filled on the same row as debit and credit), the text column with the longest values as the
 * description, and the date order the file's dates settle (else `fallback`).
 */
export function suggestMapping(text: string, layout: CsvLayout, fallback: DateOrder): ColumnMapping {
  const table = previewTable(text, layout, SHAPE_ROWS);
  const shapes = columnShapes(table);
  const roles = table.header ? rolesFromHeader(table.header, shapes.length) : shapes.map((): ColumnRole => 'ignore');
  const free = (shape: CellShape) => shapes.flatMap((s, column) => (s === shape && roles[column] === 'ignore' ? [column] : []));

  if (!roles.includes('date') && free('date').length > 0) roles[free('date')[0]] = 'date';
  if (!roles.some((role) => role === 'amount' || role === 'debit' || role === 'credit')) {
    const numbers = free('number');
    if (numbers.length >= 2 && sidesOfOnePair(table, numbers[0], numbers[1])) {
      roles[numbers[0]] = 'debit';
      roles[numbers[1]] = 'credit';
    } else if (numbers.length > 0) roles[numbers[0]] = 'amount';
  }
  const texts = free('text');
  if (!roles.includes('description') && texts.length > 0) {
    const textLength = (column: number) => table.rows.reduce((sum, row) => sum + (row.fields[column]?.length ?? 0), 0);
    roles[texts.reduce((best, column) => (textLength(column) > textLength(best) ? column : best))] = 'description';
  }
  const date = roles.indexOf('date');
  return {
    delimiter: layout.delimiter,
    headerLine: layout.headerLine ?? null,
    firstDataLine: layout.firstDataLine,
    roles,
    dateOrder: date >= 0 ? dateOrderOf(text, layout.firstDataLine, layout.delimiter, date, fallback) : fallback,
    decimalMark: guessDecimalMark(table, shapes),
  };
}

const DOTTED_DATE = /^\d{1,2}\.\d{1,2}\.\d{2,4}$/;

/**
 * The order the file's dates in `column` settle, or the fallback. Dates written with dots
 * (15.01.2026) are written day first wherever they are used, so they settle it unless the
 * numbers say otherwise.
 */
function dateOrderOf(text: string, firstDataLine: number, delimiter: CsvDelimiter, column: number, fallback: DateOrder): DateOrder {
  const evidence = new DateOrderEvidence();
  let dotted = false;
  for (const line = dataLinesFrom(text, firstDataLine); line.next(); ) {
    const value = splitCsvLine(line.text, column + 1, delimiter)[column] ?? '';
    evidence.note(value);
    dotted ||= DOTTED_DATE.test(value.trim());
  }
  return evidence.order(dotted ? 'dmy' : fallback);
}

/** A remembered mapping applied to another file of its layout, whose preamble may differ in length. */
export function mappingForLayout(remembered: ColumnMapping, layout: CsvLayout): ColumnMapping {
  return { ...remembered, delimiter: layout.delimiter, headerLine: layout.headerLine ?? null, firstDataLine: layout.firstDataLine };
}

/**
 * Reads the file with the mapping: the same entries, issues and import ids as a recognised CSV,
 * two-digit years read as seen from `today`.
 */
export function parseWithMapping(text: string, mapping: ColumnMapping, today = utcToday()): StatementReading {
  const layout: CsvLayout = { delimiter: mapping.delimiter, headerLine: mapping.headerLine ?? undefined, firstDataLine: mapping.firstDataLine };
  const columns = mappedColumns(mapping.roles);
  const { format: _csv, ...reading } = readKeepingFormerIds(
    (rules) => ({ format: 'csv', ...readCsvRows(text, layout, columns, mapping.dateOrder, { rules, decimalMark: mapping.decimalMark }) }),
    today,
  );
  return reading;
}

/** The first `rows` data rows of the file read with the mapping, for the live preview. */
export function previewWithMapping(text: string, mapping: ColumnMapping, rows: number): StatementReading {
  const table = previewTable(text, mapping, rows);
  const last = table.rows.at(-1)?.line ?? 0;
  return parseWithMapping(textThroughLine(text, last), mapping);
}

/** The text up to and including line `number`. */
function textThroughLine(text: string, number: number): string {
  const lineBreak = lineBreakOf(text);
  let at = -1;
  for (let line = 0; line < number; line++) {
    at = text.indexOf(lineBreak, at + 1);
    if (at === -1) return text;
  }
  return text.slice(0, at + 1);
}

const DELIMITERS: readonly string[] = CSV_DELIMITERS;
const DATE_ORDERS: readonly string[] = ['dmy', 'mdy'];
const isLine = (value: unknown): value is number => Number.isInteger(value) && (value as number) >= 1;

/** A stored mapping read back from its JSON; undefined when it is not one this version can use. */
export function readColumnMapping(json: string): ColumnMapping | undefined {
  let value: unknown;
  try {
    value = JSON.parse(json);
  } catch {
    return undefined;
  }
  if (typeof value !== 'object' || value === null) return undefined;
  const m = value as Record<string, unknown>;
  const valid =
    typeof m.delimiter === 'string' && DELIMITERS.includes(m.delimiter) &&
    (m.headerLine === null || isLine(m.headerLine)) &&
    isLine(m.firstDataLine) &&
    Array.isArray(m.roles) && m.roles.every((role) => (COLUMN_ROLES as readonly unknown[]).includes(role)) &&
    typeof m.dateOrder === 'string' && DATE_ORDERS.includes(m.dateOrder) &&
    (m.decimalMark === '.' || m.decimalMark === ',');
  if (!valid) return undefined;
  const { delimiter, headerLine, firstDataLine, roles, dateOrder, decimalMark } = m as unknown as ColumnMapping;
  return { delimiter, headerLine, firstDataLine, roles, dateOrder, decimalMark };
}
