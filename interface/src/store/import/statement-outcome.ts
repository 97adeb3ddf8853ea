// What a statement says beyond its entries, read for the review: why a file that yields no entry
// holds none (a bank's error, an investment statement, a list of accounts), and the balance it
// closes on. OFX states both; other formats only the closing balance, where their reader has it.
import { UserError } from '../../model/user-error';
import { parseStatementAmount, signedCentsOf } from '../../statements/amounts';
import { calendarDate } from '../../statements/dates';
import { readOfxElement } from '../../statements/ofx';
import type { ParsedStatement, StatementFormat } from '../../statements/types';
import type { ClosingBalance } from './types';

export const NO_ENTRIES_TEXT = 'No transactions found in that file, so nothing was staged.';
export const INVESTMENT_ONLY_TEXT =
  'That file is an investment statement: it holds no bank or card transactions, so nothing was staged.';
export const ACCOUNT_LIST_TEXT =
  'That file lists your accounts at the bank: it holds no bank or card transactions, so nothing was staged.';

/** The bank's own error words, quoted: "The bank sent an error instead of transactions: …". */
export function bankErrorText(message: string): string {
  return `The bank sent an error instead of transactions: "${message}". Nothing was staged; download the statement again.`;
}

/** A statement that yields neither an entry nor an unreadable record: nothing is staged. */
export class NothingToImport extends UserError {
  override name = 'NothingToImport';
}

/** True for the refusal of a statement that holds nothing to import. */
export function isNothingToImport(failure: unknown): failure is NothingToImport {
  return failure instanceof NothingToImport;
}

// An OFX status block that reports an error: what follows its SEVERITY up to the block's end.
const OFX_ERROR = /<SEVERITY>\s*ERROR\b([\s\S]{0,4000}?)(?:<\/STATUS>|<STATUS>|$)/i;

/** Why an OFX file holds no entry, in the user's words. */
function emptyOfxText(text: string): string {
  const error = OFX_ERROR.exec(text);
  if (error) {
    const message = readOfxElement(error[1]!, 'MESSAGE');
    return bankErrorText(message || `error ${readOfxElement(text.slice(0, error.index), 'CODE') || 'without a message'}`);
  }
  if (/<INVSTMTRS>/i.test(text)) return INVESTMENT_ONLY_TEXT;
  if (/<ACCTINFORS>/i.test(text) && !/<STMTRS>|<CCSTMTRS>/i.test(text)) return ACCOUNT_LIST_TEXT;
  return NO_ENTRIES_TEXT;
}

/** Refuses a reading with neither entries nor issues, saying why the file holds none. */
export function refuseEmptyStatement(parsed: ParsedStatement, text: string): void {
  if (parsed.entries.length > 0 || parsed.issues.length > 0) return;
  throw new NothingToImport(parsed.format === 'ofx' ? emptyOfxText(text) : NO_ENTRIES_TEXT);
}

/** The OFX ledger balance (BALAMT) and its date (DTASOF), when both read. */
function ofxClosingBalance(text: string): ClosingBalance | undefined {
  const at = text.search(/<LEDGERBAL>/i);
  if (at < 0) return undefined;
  const block = text.slice(at, at + 2000);
  const amount = parseStatementAmount(readOfxElement(block, 'BALAMT'));
  const asOf = /^(\d{4})(\d{2})(\d{2})/.exec(readOfxElement(block, 'DTASOF'));
  const date = asOf ? calendarDate(asOf[1]!, Number(asOf[2]), Number(asOf[3])) : undefined;
  return amount === undefined || date === undefined ? undefined : { cents: signedCentsOf(amount), date };
}

/** The balance the statement closes on: the reader's, else an OFX file's ledger balance. */
export function closingBalanceOf(
  parsed: ParsedStatement & { closingBalance?: ClosingBalance },
  format: StatementFormat,
  text: string,
): ClosingBalance | undefined {
  if (parsed.closingBalance) return parsed.closingBalance;
  return format === 'ofx' && parsed.entries.length > 0 ? ofxClosingBalance(text) : undefined;
}
