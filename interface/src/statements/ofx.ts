// OFX and QFX statements, in both the SGML form (values ended by the line) and the XML form.
import { quotedFigureText } from '../model/figure-limits';
import { signedAmount } from '../model/signed-amount';
import { centsOf, entryTypeOf, parseStatementAmount, signedCentsOf } from './amounts';
import { calendarDate } from './dates';
import { maskAccountId } from './account-hint';
import { remembering } from './remembered';
import { NO_DESCRIPTION } from './row-ids';
import type { StatementBalance, StatementEntry, StatementIssue, StatementIssueType, StatementReading } from './types';
import { decodeCharacterReferences } from './xml-entities';

const tagPatterns = new Map<string, RegExp>();

/**
 * Where the first `<tag>` (any case) at or after `from` ends in the text, or -1.
 * A regular expression rather than toLowerCase: lower-casing can change a text's length ("İ"
 * becomes two code units), which would shift every index read from the copy. Each is made once
 * and asked with `test`, which makes no match object: a file can hold a million transactions,
 * each read for six tags.
 */
function endOfTag(text: string, tag: string, from = 0): number {
  let pattern = tagPatterns.get(tag);
  if (pattern === undefined) tagPatterns.set(tag, (pattern = new RegExp(`<${tag}>`, 'gi')));
  pattern.lastIndex = from;
  return pattern.test(text) ? pattern.lastIndex : -1;
}

/** Where the first `<tag>` (any case) at or after `from` stands in the text, or -1. */
function findTag(text: string, tag: string, from = 0): number {
  // Without the unicode flag each character of the pattern matches one code unit.
  const end = endOfTag(text, tag, from);
  return end < 0 ? -1 : end - tag.length - 2;
}

const [LESS_THAN, LINE_FEED, CARRIAGE_RETURN] = ['<', '\n', '\r'].map((character) => character.charCodeAt(0));

/** The text after the first `<tag>` (any case) up to the next "<" or line end, trimmed. */
export function readOfxElement(text: string, tag: string): string {
  // A file of a million empty transactions is read at the speed of the search for them.
  if (text.length < tag.length + 2) return '';
  const valueStart = endOfTag(text, tag);
  if (valueStart < 0) return '';
  let end = valueStart;
  for (; end < text.length; end++) {
    const code = text.charCodeAt(end);
    if (code === LESS_THAN || code === LINE_FEED || code === CARRIAGE_RETURN) break;
  }
  return text.slice(valueStart, end).trim();
}

/**
 * The pieces of text holding one STMTTRN each, in file order: from an opening tag to its
 * closing tag, or to the next opening tag (or the end) when it has none.
 */
function eachTransactionPiece(text: string, read: (piece: string) => void): void {
  let open = findTag(text, 'STMTTRN');
  // The first closing tag at or after the current piece (-1: none is left); searched again only
  // once the pieces have passed it, so no stretch of the text is searched twice.
  let close: number | undefined;
  while (open >= 0) {
    const start = open + '<STMTTRN>'.length;
    const next = findTag(text, 'STMTTRN', start);
    const end = next < 0 ? text.length : next;
    if (close === undefined || (close >= 0 && close < start)) close = findTag(text, '/STMTTRN', start);
    read(text.slice(start, close >= 0 && close < end ? close : end));
    open = next;
  }
}

const POSTED_DAY = /^(\d{4})(\d{2})(\d{2})/;

/** The day of a DTPOSTED value (YYYYMMDD, then any time and zone), when it is a real day. */
function postedDay(posted: string): string | undefined {
  const day = POSTED_DAY.exec(posted);
  return day ? calendarDate(day[1], Number(day[2]), Number(day[3])) : undefined;
}

/** The ledger balance the statement closes on and the day it is of (DTASOF), as far as it states them. */
function ledgerBalance(text: string): { amount?: number; date?: string } {
  const ledger = findTag(text, 'LEDGERBAL');
  if (ledger < 0) return {};
  const rest = text.slice(ledger);
  if (findTag(rest, 'BALAMT') < 0) return {};
  return { amount: parseStatementAmount(readOfxElement(rest, 'BALAMT')), date: postedDay(readOfxElement(rest, 'DTASOF')) };
}

/** A text value as the file means it: character references decoded ("&amp;" is "&"), trimmed. */
function readOfxText(piece: string, tag: string): string {
  return decodeCharacterReferences(readOfxElement(piece, tag)).trim();
}

/** A transaction that gives no entry, named by its FITID, else its NAME. */
function transactionIssue(fitId: string, name: string, issueType: StatementIssueType, problem: string): StatementIssue {
  return { issueType, detail: `OFX ${fitId || name || 'transaction'}: ${problem}` };
}

/** One transaction read: its entry, or an issue saying why it gives none. */
function readTransaction(piece: string, postedDate: (posted: string) => string | undefined): StatementEntry | StatementIssue {
  const amountText = readOfxElement(piece, 'TRNAMT');
  const posted = readOfxElement(piece, 'DTPOSTED');
  const fitId = readOfxElement(piece, 'FITID');
  const name = readOfxElement(piece, 'NAME');
  const date = postedDate(posted);
  if (date === undefined) return transactionIssue(fitId, name, 'bad_date', `unusable DTPOSTED "${posted}"`);
  if (amountText === '') return transactionIssue(fitId, name, 'bad_amount', 'missing TRNAMT');
  const amount = parseStatementAmount(amountText);
  if (amount === undefined) return transactionIssue(fitId, name, 'bad_amount', `unusable TRNAMT ${quotedFigureText(amountText)}`);
  const amountCents = centsOf(amount);
  if (amountCents === 0) return transactionIssue(fitId, name, 'bad_amount', 'zero amount');
  const type = entryTypeOf(amount);
  return {
    date,
    descr: decodeCharacterReferences(name).trim() || readOfxText(piece, 'PAYEE') || NO_DESCRIPTION,
    memo: readOfxText(piece, 'MEMO'),
    type,
    amountCents,
    // Without a FITID the id has no counter: identical same-day entries share it.
    importId: fitId ? `ofx:${fitId}` : `ofx:${date}|${amountCents}|${type === 'debit' ? 'd' : 'c'}`,
  };
}

/** Reads an OFX statement: entries, unreadable transactions, opening balance and account hint. */
export function parseOfx(text: string): StatementReading {
  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];
  // Transactions of one day share its date.
  const postedDate = remembering(postedDay);
  eachTransactionPiece(text, (piece) => {
    const read = readTransaction(piece, postedDate);
    if ('issueType' in read) issues.push(read);
    else entries.push(read);
  });

  const reading: StatementReading = { entries, issues };
  const ledger = ledgerBalance(text);
  if (ledger.amount !== undefined && entries.length > 0) {
    const entriesSum = entries.reduce((sum, entry) => sum + signedAmount(entry), 0);
    reading.suggestedOpeningCents = signedCentsOf(ledger.amount) - entriesSum;
  }
  if (ledger.amount !== undefined && ledger.date !== undefined) {
    const closing: StatementBalance = { balanceCents: signedCentsOf(ledger.amount), date: ledger.date };
    reading.closingBalance = closing;
  }
  const hint = maskAccountId(readOfxElement(text, 'ACCTID'));
  if (hint !== undefined) reading.accountIdHint = hint;
  return reading;
}
