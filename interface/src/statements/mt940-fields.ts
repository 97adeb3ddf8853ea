// The fields of a SWIFT MT940 statement that carry money: the statement line (:61:) with its
// dates, credit/debit mark and amount, the balances (:60F:, :62F:), and the information to the
// account owner (:86:), which banks write free or structured in one of two ways.
import type { EntryType } from '../model/records';
import { parseStatementAmount } from './amounts';
import { calendarDate, type YearReader } from './dates';

/**
 * Value date (YYMMDD), entry date (MMDD, optional), mark (C, D, RC or RD), the third letter of
 * the currency (optional), the amount with its decimal comma, the transaction type (a letter and
 * three characters), then the references and whatever a bank adds.
 */
const STATEMENT_LINE = /^(\d{2})(\d{2})(\d{2})(\d{4})?(RC|RD|C|D)([A-Z])?(\d[\d,]*)([A-Z])([A-Z0-9 ]{3})(.*)$/;
const VALUE_DATE = /^(\d{2})(\d{2})(\d{2})/;

/** One statement line read, or why it gives no entry. */
export type StatementLine =
  | {
      date: string;
      type: EntryType;
      amount: number;
      reversal: boolean;
      /** The bank's reference (after "//") or else the account owner's; empty for NONREF. */
      reference: string;
      /** Text after the owner's reference on the line itself, where some banks write the other party. */
      party: string;
    }
  | { problem: 'date' | 'amount' };

/** The booking day of an entry date (MMDD) near its value date: within half a year either way. */
function entryDay(valueYear: number, valueMonth: number, entry: string): string | undefined {
  const month = Number(entry.slice(0, 2));
  const shift = month - valueMonth > 6 ? -1 : valueMonth - month > 6 ? 1 : 0;
  return calendarDate(String(valueYear + shift).padStart(4, '0'), month, Number(entry.slice(2)));
}

const cleanReference = (reference: string): string => (/^NONREF$/i.test(reference.trim()) ? '' : reference.trim());

/** Reads the first line of a :61: field; the day is the entry (booking) date, else the value date. */
export function readStatementLine(line: string, years: YearReader): StatementLine {
  const parts = STATEMENT_LINE.exec(line);
  const valueDate = VALUE_DATE.exec(line);
  const valueDay = valueDate ? calendarDate(years(valueDate[1]), Number(valueDate[2]), Number(valueDate[3])) : undefined;
  if (valueDay === undefined) return { problem: 'date' };
  if (!parts) return { problem: 'amount' };
  const [, , month, , entry, mark, , amountText, , , rest] = parts;
  const amount = parseStatementAmount(amountText, ',');
  if (amount === undefined) return { problem: 'amount' };
  const booked = entry === undefined ? undefined : entryDay(Number(valueDay.slice(0, 4)), Number(month), entry);
  // A reversal of a credit takes the money back out; a reversal of a debit puts it back.
  const type: EntryType = mark === 'D' || mark === 'RC' ? 'debit' : 'credit';
  const bankAt = rest.indexOf('//');
  // Without a bank's reference, some banks pad the owner's reference to its 16 characters and
  // write the other party after it.
  const padded = bankAt < 0 && rest.length > 16 && /\s$/.test(rest.slice(0, 16)) && /\S/.test(rest.slice(16));
  const owner = bankAt >= 0 ? rest.slice(0, bankAt) : padded ? rest.slice(0, 16) : rest;
  const bank = bankAt < 0 ? '' : cleanReference(rest.slice(bankAt + 2));
  return {
    date: booked ?? valueDay,
    type,
    amount,
    reversal: mark.startsWith('R'),
    reference: bank || cleanReference(owner),
    party: padded ? rest.slice(16).trim() : '',
  };
}

const BALANCE = /^([CD])(\d{2})(\d{2})(\d{2})[A-Z]{3}(\d[\d,]*)/;

/** A balance field (:60F:, :62F: and their intermediate :60M:, :62M:): signed amount and day. */
export function readBalance(value: string, years: YearReader): { amount: number; date: string } | undefined {
  const parts = BALANCE.exec(value.trim());
  if (!parts) return undefined;
  const date = calendarDate(years(parts[2]), Number(parts[3]), Number(parts[4]));
  const amount = parseStatementAmount(parts[5], ',');
  if (date === undefined || amount === undefined) return undefined;
  return { amount: parts[1] === 'D' ? -amount : amount, date };
}

/** What the information to the account owner says: the other party and the payment's text. */
export interface Details {
  party: string;
  remittance: string;
  /** The bank's words for the kind of booking ("GUTSCHRIFT", "SEPA LASTSCHRIFT"). */
  bookingText: string;
}

const collapse = (text: string): string => text.replace(/\s+/g, ' ').trim();

/** German banks' structure: a three-digit code, then subfields "?NN" (or ">NN") cut every 27 characters. */
const NUMBERED_SUBFIELDS = /^\d{3}[?>]\d{2}/;
const SUBFIELD = /[?>](\d{2})/g;
/** SEPA keywords inside the payment text; "SVWZ+" opens the text the payer wrote. */
const SEPA_KEYWORD = /(EREF|KREF|MREF|CRED|DEBT|SVWZ|ABWA|ABWE|IBAN|BIC|COAM|OAMT|SQTP|PURP)\+/g;

/** The payer's own words from a German payment text, when it marks them with "SVWZ+". */
function sepaText(purpose: string): string {
  const parts = [...purpose.matchAll(SEPA_KEYWORD)];
  const at = parts.findIndex((part) => part[1] === 'SVWZ');
  if (at < 0) return purpose;
  const start = parts[at].index + parts[at][0].length;
  return purpose.slice(start, parts[at + 1]?.index ?? purpose.length);
}

function numberedDetails(text: string): Details {
  const fields = new Map<number, string>();
  const marks = [...text.matchAll(SUBFIELD)];
  marks.forEach((mark, at) => {
    const code = Number(mark[1]);
    const value = text.slice(mark.index + mark[0].length, marks[at + 1]?.index ?? text.length);
    fields.set(code, (fields.get(code) ?? '') + value);
  });
  const joined = (from: number, to: number): string => {
    let value = '';
    for (let code = from; code <= to; code++) value += fields.get(code) ?? '';
    return value;
  };
  const purpose = joined(20, 29) + joined(60, 63);
  return { party: collapse(joined(32, 33)), remittance: collapse(sepaText(purpose)), bookingText: collapse(fields.get(0) ?? '') };
}

/** The codes of the SWIFT structure "/CODE/value" that end a value before them. */
const SLASHED_CODES =
  'EREF|KREF|MREF|CREF|PREF|IREF|BENM|ORDP|NAME|REMI|ADDR|ISDT|CSID|MARF|IBAN|BIC|TRTP|CNTP|RTRN|ULTB|ULTD|ULTC|PURP|CHGS|OCMT|EXCH|SVCL|ACCW|BUSP';
const SLASHED = new RegExp(`/(${SLASHED_CODES})/`, 'g');
/** Dutch banks' structure: "/CODE/value" pairs. */
const SLASHED_START = new RegExp(`^/(${SLASHED_CODES})/`);

function slashedDetails(text: string): Details {
  const values = new Map<string, string>();
  const marks = [...text.matchAll(SLASHED)];
  marks.forEach((mark, at) => {
    if (!values.has(mark[1])) values.set(mark[1], text.slice(mark.index + mark[0].length, marks[at + 1]?.index ?? text.length));
  });
  // "/REMI/USTD//text/" and "/REMI/STRD/CUR/ref/": the kind of text before the text itself.
  const remittance = (values.get('REMI') ?? '').replace(/^(USTD\/\/|STRD\/CUR\/)/, '').replace(/\/+$/, '');
  return { party: collapse(values.get('NAME') ?? ''), remittance: collapse(remittance), bookingText: collapse(values.get('TRTP') ?? '') };
}

/**
 * Reads the :86: lines of a statement line. Structured information was cut into lines wherever
 * its width ran out, words included, so its lines are joined as they stand; free text is joined
 * with spaces.
 */
export function readDetails(lines: readonly string[]): Details {
  const joined = lines.join('');
  if (NUMBERED_SUBFIELDS.test(joined)) return numberedDetails(joined);
  if (SLASHED_START.test(joined.trimStart())) return slashedDetails(joined.trimStart());
  return { party: '', remittance: collapse(lines.join(' ')), bookingText: '' };
}
