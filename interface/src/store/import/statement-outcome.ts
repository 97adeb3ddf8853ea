// Why a statement file that yields no entry holds none, in the user's words: a bank's error, an
// investment statement, a list of accounts, or simply no transactions. Such a file stages nothing.
import { UserError } from '../../model/user-error';
import { readOfxElement } from '../../statements/ofx';
import type { ParsedStatement } from '../../statements/types';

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
