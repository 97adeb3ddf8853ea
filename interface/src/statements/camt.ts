// ISO 20022 bank-to-customer cash-management messages: the statement (camt.053), the intraday
// report (camt.052) and the debit/credit notification (camt.054) hold the same entries ("Ntry")
// and balances ("Bal"), one block per account and period, several blocks in one file.
import type { EntryType } from '../model/records';
import { centsOf, parseStatementAmount, signedCentsOf } from './amounts';
import { entryWords } from './camt-details';
import { childAt, childrenNamed, childrenStartingWith, firstText, readXml, textAt, type XmlNode } from './camt-xml';
import { calendarDate } from './dates';
import { rowIdMaker } from './row-ids';
import { type StatementBlock, statementBalances } from './statement-balances';
import type { StatementBalance, StatementEntry, StatementIssue, StatementReading } from './types';

const DAY = /^(\d{4})-(\d{2})-(\d{2})/;

/** The day of a date element: its "Dt", else the day of its "DtTm" as the bank wrote it. */
function dayOf(date: XmlNode | undefined): { day?: string; written: string } {
  const written = firstText(date, [['Dt'], ['DtTm']]);
  const parts = DAY.exec(written);
  return { day: parts ? calendarDate(parts[1], Number(parts[2]), Number(parts[3])) : undefined, written };
}

/** Credit or debit by the "CdtDbtInd" code; undefined for any other code. */
function directionOf(code: string): EntryType | undefined {
  if (code === 'CRDT') return 'credit';
  if (code === 'DBIT') return 'debit';
  return undefined;
}

/** A balance of a block, as the block states it with its type code ("CLBD", "OPBD"…). */
function balanceOf(balance: XmlNode): { code: string; stated?: StatementBalance } {
  const code = firstText(balance, [['Tp', 'CdOrPrtry', 'Cd'], ['Tp', 'Cd']]);
  const amount = parseStatementAmount(textAt(balance, 'Amt'), '.');
  const direction = directionOf(textAt(balance, 'CdtDbtInd'));
  const { day } = dayOf(childAt(balance, 'Dt'));
  if (amount === undefined || direction === undefined || day === undefined) return { code };
  const cents = signedCentsOf(Math.abs(amount));
  return { code, stated: { balanceCents: direction === 'debit' ? -cents : cents, date: day } };
}

/** The account and the balances a block opens and closes on (booked balances only). */
function blockOf(block: XmlNode): StatementBlock {
  const account = firstText(block, [['Acct', 'Id', 'IBAN'], ['Acct', 'Id', 'Othr', 'Id'], ['Acct', 'Id', 'PrtryAcct', 'Id']]);
  const read: StatementBlock = { account };
  for (const balance of childrenNamed(block, 'Bal').map(balanceOf)) {
    // The opening booked balance, or the closing balance of the statement before.
    if ((balance.code === 'OPBD' || balance.code === 'PRCD') && read.opening === undefined) read.opening = balance.stated;
    if (balance.code === 'CLBD') read.closing = balance.stated ?? read.closing;
  }
  return read;
}

/** The blocks of the message: statements, reports or notifications, under the root element of any version. */
function messageBlocks(document: XmlNode): XmlNode[] {
  const roots = childrenStartingWith(childAt(document, 'Document') ?? document, 'BkToCstmr');
  return roots.flatMap((root) => ['Stmt', 'Rpt', 'Ntfctn'].flatMap((name) => childrenNamed(root, name)));
}

/**
 * Reads a CAMT message: one entry per booked "Ntry", dated on its booking date, else its value
 * date; the opening booked balance of the earliest block and the closing booked balance of the
 * latest. Entries not booked yet (pending) become issues rather than entries. Fails only on XML
 * that cannot be read.
 */
export function parseCamt(text: string): StatementReading {
  const blocks = messageBlocks(readXml(text));
  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];
  const importId = rowIdMaker('camt');
  let count = 0;
  for (const block of blocks) {
    for (const entry of childrenNamed(block, 'Ntry')) {
      count++;
      const reference = textAt(entry, 'AcctSvcrRef') || textAt(entry, 'NtryRef');
      const label = `CAMT entry ${reference || count}`;
      const issue = (issueType: StatementIssue['issueType'], problem: string): void => {
        issues.push({ issueType, detail: `${label}: ${problem}` });
      };
      const status = textAt(entry, 'Sts') || textAt(entry, 'Sts', 'Cd');
      const booked = dayOf(childAt(entry, 'BookgDt'));
      const date = booked.day ?? dayOf(childAt(entry, 'ValDt')).day;
      if (status === 'PDNG' || status === 'INFO') {
        issue('bad_date', status === 'PDNG' ? 'pending, not booked yet' : 'for information only, not booked');
        continue;
      }
      if (date === undefined) {
        issue('bad_date', `unusable booking date "${booked.written}"`);
        continue;
      }
      const amountText = textAt(entry, 'Amt');
      const amount = parseStatementAmount(amountText, '.');
      const type = directionOf(textAt(entry, 'CdtDbtInd'));
      if (amount === undefined) {
        issue('bad_amount', `unusable amount "${amountText}"`);
        continue;
      }
      if (type === undefined) {
        issue('bad_amount', 'says neither credit nor debit');
        continue;
      }
      const amountCents = centsOf(amount);
      if (amountCents === 0) {
        issue('bad_amount', 'zero amount');
        continue;
      }
      // A reversal is booked the way its money goes: its credit/debit code already says which.
      const reversal = ['true', '1'].includes(textAt(entry, 'RvslInd'));
      const { descr, memo } = entryWords(entry, type, reversal);
      entries.push({ date, descr, memo, type, amountCents, importId: importId(date, amountCents, type, `${reference}|${descr}`) });
    }
  }
  return { entries, issues, ...statementBalances(blocks.map(blockOf), entries.length > 0) };
}
