// What a record must hold to be used: text where text belongs, a known kind, and figures that
// are finite and within what money can be. The backup reading refuses a document holding a
// record that fails; the load leaves such a record out and says so, so that no stored value
// can keep the program from opening.
import { isCalendarDate } from './calendar-date';
import { MAX_CENTS, MAX_SHARES, MAX_UNITS, quotedFigure } from './figure-limits';
import {
  BATCH_STATUSES,
  FREQUENCIES,
  type BatchRecord,
  type EvidenceRecord,
  type IssueRecord,
  type LayoutRecord,
  type LogRecord,
  type RuleRecord,
  type SnapshotRecord,
  type StagedRecord,
} from './household-records';
import type { BankAccount, BankTransaction, CustomAccount, Goal, OneTimeEvent, Reconciliation, StockLot } from './records';

type Field =
  | { key: string; label: string; figure: 'units' | 'cents' | 'shares' }
  | { key: string; label: string; figure: 'year'; optional?: boolean }
  | { key: string; label: string; text: true; nullable?: boolean }
  | { key: string; label: string; id: true }
  | { key: string; label: string; date: true }
  | { key: string; label: string; whole: readonly [min: number, max: number]; nullable?: boolean }
  | { key: string; label: string; flag: true }
  | { key: string; label: string; oneOf: readonly string[] };

/** Counts and scores: whole numbers from 0 up to what a double holds exactly. */
const COUNT = [0, Number.MAX_SAFE_INTEGER] as const;

// Cents are quoted in units, as the user entered and reads them.
const LIMITS = { units: MAX_UNITS, cents: MAX_CENTS, shares: MAX_SHARES } as const;
const SHOWN_SCALE = { units: 1, cents: 100, shares: 1 } as const;

function quoted(value: unknown): string {
  if (typeof value === 'number') return quotedFigure(value);
  if (typeof value === 'string') return JSON.stringify(value.length > 40 ? `${value.slice(0, 40)}…` : value);
  return value === null ? 'empty' : typeof value;
}

/** Why one field cannot be used, or null when it can. */
function fieldProblem(field: Field, value: unknown): string | null {
  if (value === null && 'nullable' in field && field.nullable) return null;
  if ('text' in field) return typeof value === 'string' ? null : `the ${field.label} is missing or not text`;
  if ('id' in field) return typeof value === 'string' && value !== '' ? null : `the ${field.label} is missing or not text`;
  if ('flag' in field) return typeof value === 'boolean' ? null : `the ${field.label} (${quoted(value)}) is not true or false`;
  if ('date' in field) {
    return isCalendarDate(value) ? null : `the ${field.label} (${quoted(value)}) is not a day on the calendar (YYYY-MM-DD)`;
  }
  if ('whole' in field) {
    const [min, max] = field.whole;
    return Number.isInteger(value) && (value as number) >= min && (value as number) <= max
      ? null
      : `the ${field.label} (${quoted(value)}) is not a whole number ${max === Number.MAX_SAFE_INTEGER ? `of ${min} or more` : `from ${min} to ${max}`}`;
  }
  if ('oneOf' in field) {
    return typeof value === 'string' && field.oneOf.includes(value)
      ? null
      : `the ${field.label} (${quoted(value)}) is not one of ${field.oneOf.join(', ')}`;
  }
  if (field.figure === 'year') {
    if (value === null && field.optional) return null;
    return typeof value === 'number' && Number.isFinite(value) ? null : `the ${field.label} (${quoted(value)}) is not a year`;
  }
  if (typeof value !== 'number' || Number.isNaN(value)) return `the ${field.label} figure (${quoted(value)}) is not a number`;
  if (Number.isFinite(value) && Math.abs(value) <= LIMITS[field.figure]) return null;
  const scale = SHOWN_SCALE[field.figure];
  return (
    `the ${field.label} figure (${quotedFigure(value / scale)}) is beyond what Tallowmere can use ` +
    `(at most ${quotedFigure(LIMITS[field.figure] / scale)})`
  );
}

interface Kind<T> {
  name(record: T): string;
  fields: readonly Field[];
}

const nameOf = (noun: string, text: unknown) => (typeof text === 'string' && text !== '' ? `${noun} ${quoted(text)}` : noun);

const RETIREMENT_ACCOUNT: Kind<CustomAccount> = {
  name: (a) => nameOf('retirement account', a.label),
  fields: [
    { key: 'label', label: 'name', text: true },
    { key: 'kind', label: 'kind', oneOf: ['traditional', 'roth', 'taxable'] },
    { key: 'balance', label: 'balance', figure: 'units' },
    { key: 'contribution', label: 'contribution', figure: 'units' },
    { key: 'employerMatch', label: 'employer match', figure: 'units' },
  ],
};

const STOCK_LOT: Kind<StockLot> = {
  name: (lot) => nameOf('stock lot', lot.ticker),
  fields: [
    { key: 'ticker', label: 'ticker', text: true },
    { key: 'shares', label: 'shares', figure: 'shares' },
    { key: 'buyPrice', label: 'buy price', figure: 'units' },
    { key: 'currentPrice', label: 'current price', figure: 'units' },
  ],
};

const GOAL: Kind<Goal> = {
  name: (goal) => nameOf('goal', goal.label),
  fields: [
    { key: 'label', label: 'name', text: true },
    { key: 'targetCents', label: 'target', figure: 'cents' },
    { key: 'currentCents', label: 'saved', figure: 'cents' },
    { key: 'deadlineYear', label: 'deadline', figure: 'year', optional: true },
  ],
};

const ONE_TIME_EVENT: Kind<OneTimeEvent> = {
  name: (event) => nameOf('one-time event', event.label || (Number.isFinite(event.year) ? String(event.year) : '')),
  fields: [
    { key: 'year', label: 'year', figure: 'year' },
    { key: 'amount', label: 'amount', figure: 'units' },
    { key: 'kind', label: 'kind', oneOf: ['inflow', 'outflow'] },
    { key: 'label', label: 'name', text: true },
  ],
};

const BANK_ACCOUNT: Kind<BankAccount> = {
  name: (account) => nameOf('bank account', account.name),
  fields: [
    { key: 'type', label: 'type', text: true },
    { key: 'name', label: 'name', text: true },
    { key: 'openingBalanceCents', label: 'opening balance', figure: 'cents' },
  ],
};

type Entry = Pick<BankTransaction, 'date' | 'descr' | 'memo' | 'type' | 'amountCents'>;

const ENTRY: Kind<Entry> = {
  name: (entry) => {
    const dated = typeof entry.date === 'string' && entry.date !== '' ? ` of ${entry.date}` : '';
    return `${nameOf('register entry', entry.descr)}${dated}`;
  },
  fields: [
    { key: 'date', label: 'date', text: true },
    { key: 'descr', label: 'description', text: true },
    { key: 'memo', label: 'memo', text: true },
    { key: 'type', label: 'type', oneOf: ['debit', 'credit'] },
    { key: 'amountCents', label: 'amount', figure: 'cents' },
  ],
};

// A backup brings entries into the register, so their dates must be days on the calendar: a
// date such as 2024-13-45 sorts among real ones and falls in no month. The load keeps to the
// text check, so an entry stored before this check is still shown.
const RESTORED_ENTRY: Kind<Entry> = {
  name: ENTRY.name,
  fields: [
    ...ENTRY.fields.map((field): Field => (field.key === 'date' ? { key: 'date', label: 'date', date: true } : field)),
    { key: 'importId', label: 'import id', text: true, nullable: true },
    { key: 'createdAt', label: 'time written', text: true, nullable: true },
    { key: 'modifiedAt', label: 'time edited', text: true, nullable: true },
  ],
};

const dated = (noun: string, date: unknown) => (typeof date === 'string' && date !== '' ? `${noun} of ${date}` : noun);

const RECURRING_RULE: Kind<RuleRecord> = {
  name: (rule) => nameOf('recurring rule', rule.descr),
  fields: [
    { key: 'accountId', label: 'bank account', id: true },
    { key: 'descr', label: 'description', text: true },
    { key: 'memo', label: 'memo', text: true },
    { key: 'type', label: 'type', oneOf: ['debit', 'credit'] },
    { key: 'amountCents', label: 'amount', figure: 'cents' },
    { key: 'frequency', label: 'frequency', oneOf: FREQUENCIES },
    { key: 'anchorDay', label: 'day of the month', whole: [0, 31] },
    { key: 'nextDate', label: 'next date', date: true },
    { key: 'active', label: 'active mark', flag: true },
    { key: 'createdAt', label: 'time written', text: true },
  ],
};

const RECONCILIATION: Kind<Reconciliation> = {
  name: (r) => dated('reconciliation', r.statementDate),
  fields: [
    { key: 'accountId', label: 'bank account', id: true },
    { key: 'statementDate', label: 'statement date', date: true },
    { key: 'statementBalanceCents', label: 'statement balance', figure: 'cents' },
    { key: 'reconciledAt', label: 'time reconciled', text: true },
  ],
};

const IMPORT_BATCH: Kind<BatchRecord> = {
  name: (batch) => nameOf('statement import', batch.filename),
  fields: [
    { key: 'id', label: 'id', id: true },
    { key: 'accountId', label: 'bank account', id: true },
    { key: 'filename', label: 'file name', text: true },
    { key: 'fileSha256', label: 'file hash', text: true },
    { key: 'fileBytes', label: 'file size', whole: COUNT },
    { key: 'format', label: 'format', text: true },
    { key: 'sourceLabel', label: 'source', text: true },
    { key: 'status', label: 'status', oneOf: BATCH_STATUSES },
    { key: 'parsedCount', label: 'entries read', whole: COUNT },
    { key: 'parsedSumCents', label: 'sum read', figure: 'cents' },
    { key: 'committedCount', label: 'entries committed', whole: COUNT, nullable: true },
    { key: 'skippedDupCount', label: 'entries skipped', whole: COUNT, nullable: true },
    { key: 'excludedCount', label: 'entries excluded', whole: COUNT, nullable: true },
    { key: 'createdAt', label: 'time staged', text: true },
    { key: 'committedAt', label: 'time committed', text: true, nullable: true },
  ],
};

const STAGED_ROW: Kind<StagedRecord> = {
  name: (row) => dated(nameOf('imported row', row.descr), row.date),
  fields: [
    { key: 'id', label: 'id', id: true },
    { key: 'sourceRow', label: 'line number', whole: COUNT, nullable: true },
    { key: 'rawRowSha256', label: 'line hash', text: true, nullable: true },
    { key: 'date', label: 'date', date: true },
    { key: 'descr', label: 'description', text: true },
    { key: 'memo', label: 'memo', text: true },
    { key: 'type', label: 'type', oneOf: ['debit', 'credit'] },
    { key: 'amountCents', label: 'amount', figure: 'cents' },
    { key: 'importId', label: 'import id', text: true },
    { key: 'disposition', label: 'disposition', oneOf: ['include', 'exclude', 'auto_dup'] },
    { key: 'committedTxnId', label: 'register entry', text: true, nullable: true },
    { key: 'matchTxnId', label: 'matching entry', text: true, nullable: true },
    { key: 'matchReason', label: 'match reason', text: true, nullable: true },
    { key: 'matchAccepted', label: 'match accepted mark', flag: true },
    { key: 'matchPrior', label: 'entry before the match', text: true, nullable: true },
  ],
};

const IMPORT_ISSUE: Kind<IssueRecord> = {
  name: (issue) => nameOf('import issue', issue.issueType),
  fields: [
    { key: 'id', label: 'id', id: true },
    { key: 'stagedId', label: 'imported row', text: true, nullable: true },
    { key: 'issueType', label: 'kind', text: true },
    { key: 'severity', label: 'severity', oneOf: ['blocker', 'warning'] },
    { key: 'detail', label: 'detail', text: true },
    { key: 'matchTxnId', label: 'matching entry', text: true, nullable: true },
    { key: 'matchScore', label: 'match score', whole: COUNT, nullable: true },
    { key: 'matchConfidence', label: 'match confidence', text: true, nullable: true },
    { key: 'resolution', label: 'resolution', oneOf: ['open', 'keep', 'exclude'] },
    { key: 'resolvedAt', label: 'time resolved', text: true, nullable: true },
  ],
};

const LOG_LINK: Kind<LogRecord> = {
  name: (link) => (Number.isInteger(link.seq) ? `import log event ${link.seq}` : 'import log event'),
  fields: [
    { key: 'seq', label: 'number', whole: [1, Number.MAX_SAFE_INTEGER] },
    { key: 'at', label: 'time', text: true },
    { key: 'event', label: 'event', text: true },
    { key: 'batchId', label: 'statement import', text: true, nullable: true },
    { key: 'detail', label: 'detail', text: true },
    { key: 'prevHash', label: 'previous hash', text: true },
    { key: 'thisHash', label: 'hash', text: true },
  ],
};

const STATEMENT_COPY: Kind<EvidenceRecord> = {
  name: (copy) => nameOf('statement copy', copy.filename),
  fields: [
    { key: 'batchId', label: 'statement import', id: true },
    { key: 'filename', label: 'file name', text: true },
    { key: 'contentB64', label: 'content', text: true },
    { key: 'createdAt', label: 'time kept', text: true },
  ],
};

const STATEMENT_LAYOUT: Kind<LayoutRecord> = {
  name: (layout) => nameOf('remembered layout', layout.name),
  fields: [
    { key: 'id', label: 'id', id: true },
    { key: 'headerSig', label: 'layout signature', id: true },
    { key: 'name', label: 'name', text: true },
    { key: 'config', label: 'column mapping', text: true },
    { key: 'createdAt', label: 'time remembered', text: true },
  ],
};

const NET_WORTH_POINT: Kind<SnapshotRecord> = {
  name: (point) => dated('net-worth point', point.date),
  fields: [
    { key: 'date', label: 'date', date: true },
    { key: 'netWorthCents', label: 'net worth', figure: 'cents' },
    { key: 'createdAt', label: 'time recorded', text: true },
  ],
};

/** The record kinds the checks know, by the name callers use. */
export const RECORD_KINDS = {
  retirementAccount: RETIREMENT_ACCOUNT,
  stockLot: STOCK_LOT,
  goal: GOAL,
  oneTimeEvent: ONE_TIME_EVENT,
  bankAccount: BANK_ACCOUNT,
  entry: ENTRY,
  restoredEntry: RESTORED_ENTRY,
  recurringRule: RECURRING_RULE,
  reconciliation: RECONCILIATION,
  importBatch: IMPORT_BATCH,
  stagedRow: STAGED_ROW,
  importIssue: IMPORT_ISSUE,
  logLink: LOG_LINK,
  statementCopy: STATEMENT_COPY,
  statementLayout: STATEMENT_LAYOUT,
  netWorthPoint: NET_WORTH_POINT,
};

export type RecordKind = keyof typeof RECORD_KINDS;

/** What each kind checks. */
export interface RecordOf {
  retirementAccount: CustomAccount;
  stockLot: StockLot;
  goal: Goal;
  oneTimeEvent: OneTimeEvent;
  bankAccount: BankAccount;
  entry: Entry;
  restoredEntry: Entry;
  recurringRule: RuleRecord;
  reconciliation: Reconciliation;
  importBatch: BatchRecord;
  stagedRow: StagedRecord;
  importIssue: IssueRecord;
  logLink: LogRecord;
  statementCopy: EvidenceRecord;
  statementLayout: LayoutRecord;
  netWorthPoint: SnapshotRecord;
}

/** A record that cannot be used: what it is ('stock lot "AAPL"') and why ("the shares figure … is beyond …"). */
export interface RecordProblem {
  record: string;
  problem: string;
}

/** The first reason the record cannot be used, or null when it can. */
export function recordProblem<K extends RecordKind>(kind: K, record: RecordOf[K]): RecordProblem | null {
  const rules = RECORD_KINDS[kind] as Kind<RecordOf[K]>;
  const fields = record as unknown as Record<string, unknown>;
  for (const field of rules.fields) {
    const problem = fieldProblem(field, fields[field.key]);
    if (problem !== null) return { record: rules.name(record), problem };
  }
  return null;
}
