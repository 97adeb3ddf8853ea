// OFX and QFX statements, in both the SGML form (values ended by the line) and the XML form.
import { signedAmount } from '../../model/signed-amount';
import { centsOf, entryTypeOf, parseStatementAmount, signedCentsOf } from './amounts';
import { calendarDate } from './dates';
import { NO_DESCRIPTION } from './row-ids';
import type { StatementEntry, StatementIssue, StatementReading } from './types';

const tagPatterns = new Map<string, RegExp>();

/** Where `<tag>` (any case) first stands in the text, or -1. */
function findTag(text: string, tag: string): number {
  // A regular expression rather than toLowerCase: lower-casing can change a text's length
  // ("İ" becomes two code units), which would shift every index read from the copy. Each is
  // made once: a file can hold a million transactions, each read for six tags.
  let pattern = tagPatterns.get(tag);
  if (pattern === undefined) tagPatterns.set(tag, (pattern = new RegExp(`<${tag}>`, 'i')));
  return text.search(pattern);
}

/** The text after the first `<tag>` (any case) up to the next "<" or line end, trimmed. */
export function readOfxElement(text: string, tag: string): string {
  // A file of a million empty transactions is read at the speed of the search for them.
  if (text.length < tag.length + 2) return '';
  const start = findTag(text, tag);
  if (start < 0) return '';
  const valueStart = start + tag.length + 2;
  const end = text.slice(valueStart).search(/[<\r\n]/);
  return (end < 0 ? text.slice(valueStart) : text.slice(valueStart, valueStart + end)).trim();
}

/**
 * The pieces of text holding one STMTTRN each, in file order: from an opening tag to its
 * closing tag, or to the next opening tag (or the end) when it has none.
 */
function* transactionPieces(text: string): Generator<string> {
  const opening = /<stmttrn>/gi;
  const closing = /<\/stmttrn>/gi;
  let open = opening.exec(text);
  // The first closing tag at or after the current piece; searched again only once the pieces
  // have passed it, so no stretch of the text is searched twice.
  let close: RegExpExecArray | null | undefined;
  while (open !== null) {
    const start = opening.lastIndex;
    const next = opening.exec(text);
    const end = next === null ? text.length : next.index;
    if (close === undefined || (close !== null && close.index < start)) {
      closing.lastIndex = start;
      close = closing.exec(text);
    }
    yield text.slice(start, close !== null && close.index < end ? close.index : end);
    open = next;
  }
}

const POSTED_DAY = /^(\d{4})(\d{2})(\d{2})/;

/** The day of a DTPOSTED value (YYYYMMDD, then any time and zone), when it is a real day. */
function postedDate(posted: string): string | undefined {
  const day = POSTED_DAY.exec(posted);
  return day ? calendarDate(day[1], Number(day[2]), Number(day[3])) : undefined;
}

/** "••" and the last four characters; short numbers are shown as they are. */
function maskAccountId(accountId: string): string | undefined {
  if (accountId === '') return undefined;
  return accountId.length >= 4 ? `••${accountId.slice(-4)}` : accountId;
}

/** The ledger balance the statement closes on, when it states one. */
function ledgerBalance(text: string): number | undefined {
  const ledger = findTag(text, 'LEDGERBAL');
  if (ledger < 0) return undefined;
  const rest = text.slice(ledger);
  if (findTag(rest, 'BALAMT') < 0) return undefined;
  return parseStatementAmount(readOfxElement(rest, 'BALAMT'));
}

/** Reads an OFX statement: entries, unreadable transactions, opening balance and account hint. */
export function parseOfx(text: string): StatementReading {
  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];

  for (const piece of transactionPieces(text)) {
    const amountText = readOfxElement(piece, 'TRNAMT');
    const posted = readOfxElement(piece, 'DTPOSTED');
    const fitId = readOfxElement(piece, 'FITID');
    const name = readOfxElement(piece, 'NAME');
    const label = `OFX ${fitId || name || 'transaction'}`;
    const date = postedDate(posted);
    if (date === undefined) {
      issues.push({ issueType: 'bad_date', detail: `${label}: unusable DTPOSTED "${posted}"` });
      continue;
    }
    if (amountText === '') {
      issues.push({ issueType: 'bad_amount', detail: `${label}: missing TRNAMT` });
      continue;
    }
    const amount = parseStatementAmount(amountText);
    if (amount === undefined) {
      issues.push({ issueType: 'bad_amount', detail: `${label}: unusable TRNAMT "${amountText}"` });
      continue;
    }
    const amountCents = centsOf(amount);
    if (amountCents === 0) {
      issues.push({ issueType: 'bad_amount', detail: `${label}: zero amount` });
      continue;
    }
    const type = entryTypeOf(amount);
    entries.push({
      date,
      descr: name || readOfxElement(piece, 'PAYEE') || NO_DESCRIPTION,
      memo: readOfxElement(piece, 'MEMO'),
      type,
      amountCents,
      // Without a FITID the id has no counter: identical same-day entries share it.
      importId: fitId ? `ofx:${fitId}` : `ofx:${date}|${amountCents}|${type === 'debit' ? 'd' : 'c'}`,
    });
  }

  const reading: StatementReading = { entries, issues };
  const balance = entries.length > 0 ? ledgerBalance(text) : undefined;
  if (balance !== undefined) {
    const entriesSum = entries.reduce((sum, entry) => sum + signedAmount(entry), 0);
    reading.suggestedOpeningCents = signedCentsOf(balance) - entriesSum;
  }
  const hint = maskAccountId(readOfxElement(text, 'ACCTID'));
  if (hint !== undefined) reading.accountIdHint = hint;
  return reading;
}
