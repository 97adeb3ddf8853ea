// The Banking page's wording: money in an account's own currency, the balance and outstanding
// texts, reconciliation and recurring-rule lines, and the register's dates. Register money is
// integer cents; every text here takes cents and the currency code to write them in.
import { amountOrZero } from '../../engine/amount';
import { formatMoneyExact } from '../../engine/money-format';
import type { BankTransaction, EntryType, Frequency, RecurringRule } from '../../model/records';

/** The minus sign of signed amounts (U+2212), never the hyphen. */
export const MINUS = '\u2212';

export const NEVER_RECONCILED =
  'Never reconciled — the monthly two-minute habit that makes this register a record you can trust.';
export const ALL_CLEARED = 'All entries cleared';
export const NO_ENTRIES = 'No transactions yet — add your first entry above.';

/** The currency the page writes an account's money in: its own, or the plan's. */
export function accountCurrency(account: { currency?: string } | undefined, planCurrency: string): string {
  return account?.currency || planCurrency;
}

/** Cents as two-decimal money text: $1,234.50, -$3.00, €0.25. */
export function formatCents(cents: number, currency: string): string {
  return formatMoneyExact(currency, amountOrZero(cents) / 100);
}

/** "+" for zero or more, "−" below zero, then the money text of the magnitude: +$0.00, −$12.50. */
export function formatSignedCents(cents: number, currency: string): string {
  const value = amountOrZero(cents);
  return (value >= 0 ? '+' : MINUS) + formatCents(Math.abs(value), currency);
}

/** An entry's amount with the sign its type gives it: "+" for a credit, "−" for a debit. */
export function formatEntryAmount(type: EntryType, amountCents: number, currency: string): string {
  return (type === 'credit' ? '+' : MINUS) + formatCents(Math.abs(amountOrZero(amountCents)), currency);
}

/** The entry-type choices of the forms. */
export const ENTRY_TYPE_OPTIONS: ReadonlyArray<readonly [EntryType, string]> = [
  ['debit', 'Debit −'],
  ['credit', 'Credit +'],
];

/** "entry" for exactly one, "entries" otherwise. */
export function entriesWord(count: number): string {
  return count === 1 ? 'entry' : 'entries';
}

/** The Outstanding tile: "3 uncleared · $120.00 outstanding", or "All entries cleared". */
export function outstandingText(unclearedCount: number, outstandingCents: number, currency: string): string {
  if (unclearedCount === 0) return ALL_CLEARED;
  return `${unclearedCount} uncleared · ${formatCents(outstandingCents, currency)} outstanding`;
}

/** "Reconciled through 2026-06-30 at $4,210.33." */
export function reconciledText(statementDate: string, balanceCents: number, currency: string): string {
  return `Reconciled through ${statementDate} at ${formatCents(balanceCents, currency)}.`;
}

/** The line above the uncleared entries the user can mark while reconciling. */
export function unclearedPrompt(count: number): string {
  return `${count} uncleared ${entriesWord(count)} — mark the ones that appear on this statement:`;
}

/** One markable uncleared entry: "○ 2026-07-05 · Greenmarket · −$12.00". */
export function unclearedEntryText(entry: BankTransaction, currency: string): string {
  return `○ ${entry.date} · ${entry.descr} · ${formatEntryAmount(entry.type, entry.amountCents, currency)}`;
}

const FREQUENCY_TEXT: Record<Frequency, string> = {
  weekly: 'weekly',
  biweekly: 'every 2 weeks',
  monthly: 'monthly',
  yearly: 'yearly',
};

/** How often a rule repeats, as its line says it. */
export function frequencyText(frequency: Frequency): string {
  return FREQUENCY_TEXT[frequency] ?? frequency;
}

/** A rule's line after its bold description: " · −$1,850.00 · monthly · next 2026-08-14". */
export function ruleDetailText(rule: RecurringRule, currency: string): string {
  const amount = formatEntryAmount(rule.type, rule.amountCents, currency);
  return ` · ${amount} · ${frequencyText(rule.frequency)} · next ${rule.nextDate}`;
}

const SHORT_DATE = new Intl.DateTimeFormat('en-US', { month: 'short', day: '2-digit' });

const DATE_WITH_YEAR = new Intl.DateTimeFormat('en-US', { month: 'short', day: '2-digit', year: 'numeric' });

/**
 * A calendar date in a format. The date is read at local noon, so no time zone can move it to
 * the day before or after; text that is not a date is shown as it is.
 */
function calendarDateText(date: string, format: Intl.DateTimeFormat): string {
  const match = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(date);
  if (!match) return date;
  const day = new Date(2000, 0, 1, 12);
  // setFullYear, unlike the constructor, does not read years below 100 as 19xx.
  day.setFullYear(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  return Number.isNaN(day.getTime()) ? date : format.format(day);
}

/** A register date as "Mar 05". */
export function registerDateText(date: string): string {
  return calendarDateText(date, SHORT_DATE);
}

/** A date with its year, as the import review shows a statement's dates: "Mar 05, 2026". */
export function datedText(date: string): string {
  return calendarDateText(date, DATE_WITH_YEAR);
}

/** The question before an account and its register are deleted. */
export function deleteAccountQuestion(name: string): string {
  return `Delete "${name}" and its transactions?`;
}

/** The register card's heading. */
export function registerHeading(accountName: string): string {
  return `Register — ${accountName}`;
}
