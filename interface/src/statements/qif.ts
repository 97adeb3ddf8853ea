// Quicken interchange files: records of one-letter field lines, each record ended by "^".
import { utcToday } from '../model/utc-today';
import { centsOf, entryTypeOf } from './amounts';
import { DateOrderEvidence, dateReader } from './dates';
import { LineWalker } from './lines';
import { ReadingRules } from './reading-rules';
import { NO_DESCRIPTION, rowIdMaker } from './row-ids';
import type { DateOrder, StatementEntry, StatementIssue, StatementReading } from './types';

interface QifRecord {
  firstLine: number;
  /** The record's lines joined with " | ", built as they come. */
  rawText: string;
  rawDate?: string;
  date?: string;
  amount?: number;
  payee: string;
  memo: string;
  number: string;
}

const newRecord = (firstLine: number, line: string): QifRecord => ({ firstLine, rawText: line, payee: '', memo: '', number: '' });

/**
 * Reads a QIF statement; unreadable records become issues and never stop the file. Two-digit
 * years and amounts are read by `rules` (today's, by default).
 */
export function parseQif(text: string, fallback: DateOrder, rules = ReadingRules.seenFrom(utcToday())): StatementReading {
  const evidence = new DateOrderEvidence();
  for (const line = new LineWalker(text); line.next(); ) {
    if (line.text.startsWith('D')) evidence.note(line.text.slice(1).trim());
  }
  const dateOrder = evidence.order(fallback);

  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];
  const importId = rowIdMaker('qif');
  let record: QifRecord | undefined;
  // QIF files were all read by the first reader: their dates keep its forms.
  const readDate = dateReader(dateOrder, 'original', rules.fullYear);

  const finish = (done: QifRecord): void => {
    const { rawText } = done;
    const at = `Record at line ${done.firstLine}`;
    const issue = (issueType: StatementIssue['issueType'], detail: string): void => {
      issues.push({ issueType, detail, sourceRow: done.firstLine, rawText });
    };
    if (done.date === undefined) return issue('bad_date', `${at}: unusable date "${done.rawDate ?? '(missing)'}"`);
    if (done.amount === undefined) return issue('bad_amount', `${at}: no usable amount`);
    const amountCents = centsOf(done.amount);
    if (amountCents === 0) return issue('bad_amount', `${at}: zero amount`);
    const type = entryTypeOf(done.amount);
    const descr = done.payee || NO_DESCRIPTION;
    entries.push({
      date: done.date,
      descr,
      memo: [done.memo, done.number].filter((part) => part !== '').join(' · '),
      type,
      amountCents,
      importId: importId(done.date, amountCents, type, descr),
      sourceRow: done.firstLine,
      rawText,
    });
  };

  for (const line = new LineWalker(text); line.next(); ) {
    const trimmed = line.text.trim();
    if (trimmed.startsWith('!')) continue;
    if (trimmed === '^') {
      if (record) finish(record);
      record = undefined;
      continue;
    }
    if (record === undefined) record = newRecord(line.number, trimmed);
    else record.rawText += ` | ${trimmed}`;
    const value = trimmed.slice(1).trim();
    switch (trimmed[0].toUpperCase()) {
      case 'D':
        record.rawDate = value;
        record.date = readDate(value);
        break;
      case 'T':
      case 'U':
        record.amount ??= rules.amount(value);
        break;
      case 'P':
        record.payee = value;
        break;
      case 'M':
        record.memo = value;
        break;
      case 'N':
        record.number = value;
        break;
    }
  }
  if (record) finish(record);
  return { entries, issues, dateOrder };
}
