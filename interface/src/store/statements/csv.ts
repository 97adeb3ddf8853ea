// Comma-separated statements: columns found by their header names, one entry per data line.
import { signedAmount } from '../../model/signed-amount';
import { centsOf, entryTypeOf, parseStatementAmount, signedCentsOf } from './amounts';
import { DateOrderEvidence, parseStatementDate } from './dates';
import { LineWalker } from './lines';
import { NO_DESCRIPTION, occurrenceCounter, rowKey } from './row-ids';
import type { DateOrder, StatementEntry, StatementIssue, StatementReading } from './types';
import { UserError } from '../../model/user-error';

export const CSV_COLUMNS_MISSING =
  'CSV needs a date column and an amount (or debit/credit) column — could not find them in the header row';

const QUOTE_OR_COMMA = /[",]/g;

/**
 * Splits one line into trimmed fields; double quotes protect commas and "" is a literal quote.
 * Only the first `maxFields` fields are cut out: a line of a million commas costs nothing past
 * the columns that are read. The line is walked from one quote or comma to the next.
 */
export function splitCsvLine(line: string, maxFields = Infinity): string[] {
  const fields: string[] = [];
  let field = '';
  let at = 0;
  for (;;) {
    QUOTE_OR_COMMA.lastIndex = at;
    const special = QUOTE_OR_COMMA.exec(line);
    if (special === null) break;
    field += line.slice(at, special.index);
    at = special.index + 1;
    if (special[0] === ',') {
      fields.push(field.trim());
      field = '';
      if (fields.length >= maxFields) return fields;
      continue;
    }
    // Quoted: up to the next lone quote, "" standing for one; an open quote runs to the end.
    for (;;) {
      const quote = line.indexOf('"', at);
      if (quote === -1) {
        field += line.slice(at);
        at = line.length;
        break;
      }
      field += line.slice(at, quote);
      at = quote + 1;
      if (line[at] !== '"') break;
      field += '"';
      at++;
    }
  }
  field += line.slice(at);
  fields.push(field.trim());
  return fields;
}

interface CsvColumns {
  date: number;
  amount: number;
  debit: number;
  credit: number;
  description: number;
  memo: number;
  balance: number;
}

const has = (name: string, ...parts: string[]): boolean => parts.some((part) => name.includes(part));

/** Each role takes the first header name that passes its test; -1 when none does. */
function findColumns(names: string[]): CsvColumns {
  const first = (test: (name: string) => boolean): number => names.findIndex(test);
  return {
    date: first((n) => has(n, 'date')),
    // "Withdrawal Amount" and "Deposit Amount" name one side only, like "Debit Amount".
    amount: first((n) => has(n, 'amount', 'amt') && !has(n, 'debit', 'credit', 'withdraw', 'deposit')),
    debit: first((n) => has(n, 'debit', 'withdraw')),
    credit: first((n) => has(n, 'credit', 'deposit')),
    description: first((n) => has(n, 'description', 'payee', 'name', 'merchant', 'detail')),
    memo: first((n) => has(n, 'memo', 'note', 'reference')),
    balance: first((n) => has(n, 'balance') && !n.includes('opening')),
  };
}

const fieldAt = (fields: string[], column: number): string => (column >= 0 ? (fields[column] ?? '') : '');

/** A debit or credit column's amount when it holds a number worth at least a cent. */
function nonZeroAmount(fields: string[], column: number): number | undefined {
  if (column < 0) return undefined;
  const value = parseStatementAmount(fieldAt(fields, column));
  return value !== undefined && centsOf(value) !== 0 ? Math.abs(value) : undefined;
}

/** The signed amount of a data line: the amount column first, then debit, then credit. */
function lineAmount(fields: string[], columns: CsvColumns): number | undefined {
  if (columns.amount >= 0) {
    const amount = parseStatementAmount(fieldAt(fields, columns.amount));
    if (amount !== undefined) return amount;
  }
  const debit = nonZeroAmount(fields, columns.debit);
  if (debit !== undefined) return -debit;
  return nonZeroAmount(fields, columns.credit);
}

/** Reads a CSV statement; fails only when the header lacks the date or amount columns. */
export function parseCsv(text: string, fallback: DateOrder): StatementReading {
  // The text is walked three times (header, date order, rows) and never cut into a list of
  // lines: a 10 MB file can hold a million of them.
  const lines = new LineWalker(text);
  if (!lines.next()) return { entries: [], issues: [], dateOrder: fallback };
  const header = lines.text;
  if (!lines.next()) return { entries: [], issues: [], dateOrder: fallback };

  const names = splitCsvLine(header).map((name) => name.toLowerCase());
  const columns = findColumns(names);
  if (columns.date < 0 || (columns.amount < 0 && columns.debit < 0 && columns.credit < 0)) {
    throw new UserError(CSV_COLUMNS_MISSING);
  }

  // UK exports carry the bank's sort code and write dates day first.
  const orderFallback = names.some((n) => has(n, 'sort code', 'sortcode')) ? 'dmy' : fallback;
  const evidence = new DateOrderEvidence();
  const dataLines = (): LineWalker => {
    const walker = new LineWalker(text);
    walker.next();
    return walker;
  };
  for (const line = dataLines(); line.next(); ) {
    evidence.note(fieldAt(splitCsvLine(line.text, columns.date + 1), columns.date));
  }
  const dateOrder = evidence.order(orderFallback);

  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];
  const balances = new Map<StatementEntry, number>();
  const nextOccurrence = occurrenceCounter();
  const fieldsRead = Math.max(...Object.values(columns)) + 1;

  const line = dataLines();
  const issue = (issueType: StatementIssue['issueType'], detail: string): void => {
    issues.push({ issueType, detail, sourceRow: line.number, rawText: line.text });
  };
  while (line.next()) {
    const fields = splitCsvLine(line.text, fieldsRead);
    const dateField = fieldAt(fields, columns.date);
    const date = parseStatementDate(dateField, dateOrder);
    if (date === undefined) {
      issue('bad_date', `Line ${line.number}: unusable date "${dateField}"`);
      continue;
    }
    const amount = lineAmount(fields, columns);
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
    const descr = fieldAt(fields, columns.description) || NO_DESCRIPTION;
    const key = rowKey(date, amountCents, type, descr);
    const entry: StatementEntry = {
      date,
      descr,
      memo: fieldAt(fields, columns.memo),
      type,
      amountCents,
      importId: `csv:${key}#${nextOccurrence(key)}`,
      sourceRow: line.number,
      rawText: line.text,
    };
    entries.push(entry);
    const balance = columns.balance >= 0 ? parseStatementAmount(fieldAt(fields, columns.balance)) : undefined;
    if (balance !== undefined) balances.set(entry, signedCentsOf(balance));
  }

  const reading: StatementReading = { entries, issues, dateOrder };
  if (columns.balance >= 0 && entries.length > 0) {
    const opening = openingFromBalances(entries, balances);
    if (opening !== undefined) reading.suggestedOpeningCents = opening;
  }
  return reading;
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
