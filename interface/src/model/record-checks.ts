// What a record must hold to be used: text where text belongs, a known kind, and figures that
// are finite and within what money can be. The backup reading refuses a document holding a
// record that fails; the load leaves such a record out and says so, so that no stored value
// can keep the program from opening.
import { MAX_CENTS, MAX_SHARES, MAX_UNITS, quotedFigure } from './figure-limits';
import type { BankAccount, BankTransaction, CustomAccount, Goal, OneTimeEvent, StockLot } from './records';

type Field =
  | { key: string; label: string; figure: 'units' | 'cents' | 'shares' }
  | { key: string; label: string; figure: 'year'; optional?: boolean }
  | { key: string; label: string; text: true }
  | { key: string; label: string; oneOf: readonly string[] };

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
  if ('text' in field) return typeof value === 'string' ? null : `the ${field.label} is missing or not text`;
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

/** The record kinds the checks know, by the name callers use. */
export const RECORD_KINDS = {
  retirementAccount: RETIREMENT_ACCOUNT,
  stockLot: STOCK_LOT,
  goal: GOAL,
  oneTimeEvent: ONE_TIME_EVENT,
  bankAccount: BANK_ACCOUNT,
  entry: ENTRY,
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
