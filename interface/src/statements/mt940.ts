// SWIFT MT940 statements, as European banks export them: fields opened by a tag (":61:") at the
// start of a line and continued on the lines after it, one statement from each :20: tag to the
// next, several in one file.
import { centsOf, signedCentsOf } from './amounts';
import { LineWalker } from './lines';
import { readBalance, readDetails, readStatementLine } from './mt940-fields';
import { NO_DESCRIPTION, rowIdMaker } from './row-ids';
import { type StatementBlock, statementBalances } from './statement-balances';
import type { StatementBalance, StatementEntry, StatementIssue, StatementReading } from './types';
import { yearNear } from './year-window';

/** One field: its tag, the text after the tag and its continuation lines, and where it starts. */
interface Field {
  tag: string;
  lines: string[];
  firstLine: number;
}

const TAG = /^:([0-9A-Z]{2,3}):/;
/** The end of a message: "-", with the block's closing brace, ETX or a bank's filler. */
const MESSAGE_END = /^-[}\u0003]?(XXX)?$/;

/** The fields of the text in order; lines before the first tag (a bank's header lines) are skipped. */
function eachField(text: string, visit: (field: Field) => void): void {
  let field: Field | undefined;
  for (const line = new LineWalker(text); line.next(); ) {
    const tag = TAG.exec(line.text);
    if (tag) {
      if (field) visit(field);
      field = { tag: tag[1], lines: [line.text.slice(tag[0].length)], firstLine: line.number };
    } else if (MESSAGE_END.test(line.text.trim())) {
      if (field) visit(field);
      field = undefined;
    } else {
      field?.lines.push(line.text);
    }
  }
  if (field) visit(field);
}

/** A :61: field and the :86: lines that follow it. */
interface Transaction {
  line: Field;
  details: string[];
  rawText: string;
}

const signedOf = (balance: { amount: number; date: string } | undefined): StatementBalance | undefined =>
  balance && { balanceCents: signedCentsOf(balance.amount), date: balance.date };

/**
 * Reads an MT940 file: one entry per statement line, dated on its entry (booking) date, else its
 * value date; the opening balance of the earliest statement and the closing balance of the latest.
 * Two-digit years are read as seen from `today` (YYYY-MM-DD).
 */
export function parseMt940(text: string, today: string): StatementReading {
  const years = (digits: string): string => yearNear(digits, today);
  const blocks: StatementBlock[] = [];
  const transactions: Transaction[] = [];
  let block: StatementBlock | undefined;
  let open: Transaction | undefined;
  const currentBlock = (): StatementBlock => {
    if (block === undefined) blocks.push((block = { account: '' }));
    return block;
  };

  eachField(text, (field) => {
    const value = field.lines[0];
    const raw = [`:${field.tag}:${value}`, ...field.lines.slice(1)].join(' | ');
    if (field.tag === '86' && open) {
      // One by one: a field of a million lines spread into one call overflows the stack.
      for (const detail of field.lines) open.details.push(detail);
      open.rawText += ` | ${raw}`;
      return;
    }
    open = undefined;
    if (field.tag === '20') blocks.push((block = { account: '' }));
    // "1291.99.348EUR", "51210600/9223382012": the account number without its currency and separators.
    else if (field.tag === '25') currentBlock().account = value.trim().replace(/(?<=\d)[A-Z]{3}$/, '').replace(/[^0-9A-Za-z]/g, '');
    else if (field.tag === '60F' || field.tag === '60M') currentBlock().opening ??= signedOf(readBalance(value, years));
    else if (field.tag === '62F' || field.tag === '62M') currentBlock().closing = signedOf(readBalance(value, years)) ?? currentBlock().closing;
    else if (field.tag === '61') {
      currentBlock();
      transactions.push((open = { line: field, details: [], rawText: raw }));
    }
  });

  const entries: StatementEntry[] = [];
  const issues: StatementIssue[] = [];
  const importId = rowIdMaker('mt940');
  for (const { line, details, rawText } of transactions) {
    const at = `MT940 line ${line.firstLine}`;
    const issue = (issueType: StatementIssue['issueType'], detail: string): void => {
      issues.push({ issueType, detail: `${at}: ${detail}`, sourceRow: line.firstLine, rawText });
    };
    const read = readStatementLine(line.lines[0], years);
    if ('problem' in read) {
      if (read.problem === 'date') issue('bad_date', `unusable date "${line.lines[0].slice(0, 10)}"`);
      else issue('bad_amount', 'no usable amount');
      continue;
    }
    const amountCents = centsOf(read.amount);
    if (amountCents === 0) {
      issue('bad_amount', 'zero amount');
      continue;
    }
    const said = readDetails(details);
    const supplementary = line.lines.slice(1).join(' ').replace(/\s+/g, ' ').trim();
    const descr = read.party || said.party || said.remittance || said.bookingText || supplementary || read.reference || NO_DESCRIPTION;
    const memo = [read.reversal ? 'Reversal' : '', ...[said.remittance, said.bookingText].filter((part) => part !== descr)];
    const { date, type } = read;
    entries.push({
      date,
      descr,
      memo: memo.filter((part) => part !== '').join(' · '),
      type,
      amountCents,
      // The reference tells apart same-day payments of one amount to one party where the bank gives one.
      importId: importId(date, amountCents, type, `${read.reference}|${descr}`),
      sourceRow: line.firstLine,
      rawText,
    });
  }
  return { entries, issues, ...statementBalances(blocks, entries.length > 0) };
}
