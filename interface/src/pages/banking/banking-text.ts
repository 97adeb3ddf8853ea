// The Banking page's wording: money in an account's own currency, the balance and outstanding
// texts, reconciliation and recurring-rule lines, and the register's dates. Register money is
// integer cents; every text here takes cents and the currency code to write them in.
import { amountOrZero } from '../../engine/amount';
import { longDate, shortDate } from '../../engine/date-format';
import { formatMoneyExact, MINUS } from '../../engine/money-format';
import type { BankTransaction, EntryType, Frequency, RecurringRule } from '../../model/records';
import type { Outstanding } from './banking-figures';


export const NEVER_RECONCILED =
  'Never reconciled — the monthly two-minute habit that makes this register a record you can trust.';
export const ALL_CLEARED = 'All entries cleared';

/** The currency the page writes an account's money in: its own, or the plan's. */
export function accountCurrency(account: { currency?: string } | undefined, planCurrency: string): string {
  return account?.currency || planCurrency;
}

/** Cents as two-decimal money text: $1,234.50, −$3.00, €0.25. */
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

/**
 * The Outstanding tile, payments and deposits apart: "1 payment −$84.20 · 1 deposit +$2,450.00",
 * or "All entries cleared". Adding them up without their sign would name a sum nobody owes.
 */
export function outstandingText(debits: Outstanding, credits: Outstanding, currency: string): string {
  const parts: string[] = [];
  if (debits.count > 0) parts.push(`${debits.count} ${debits.count === 1 ? 'payment' : 'payments'} ${formatEntryAmount('debit', debits.cents, currency)}`);
  if (credits.count > 0) parts.push(`${credits.count} ${credits.count === 1 ? 'deposit' : 'deposits'} ${formatEntryAmount('credit', credits.cents, currency)}`);
  return parts.length === 0 ? ALL_CLEARED : parts.join(' · ');
}

/** "Reconciled through June 30, 2026 at $4,210.33." */
export function reconciledText(statementDate: string, balanceCents: number, currency: string): string {
  return `Reconciled through ${longDate(statementDate)} at ${formatCents(balanceCents, currency)}.`;
}

/** The warning when the cleared entries up to the last statement no longer add up to its balance. */
export function driftWarning(statementDate: string): string {
  return `The cleared balance no longer matches your reconciliation of ${longDate(statementDate)}: an entry on or before that date was uncleared, changed or added since.`;
}

/** The line above the entries the user ticks off while reconciling. */
export function unclearedPrompt(count: number): string {
  if (count === 0) return 'Every entry is cleared — untick any that is not on this statement.';
  return `${count} uncleared ${entriesWord(count)} — mark the ones that appear on this statement:`;
}

/** One entry of the reconcile list: "Jul 05 · Greenmarket · −$12.00". */
export function unclearedEntryText(entry: BankTransaction, currency: string, currentYear?: number): string {
  return `${shortDate(entry.date, currentYear)} · ${entry.descr} · ${formatEntryAmount(entry.type, entry.amountCents, currency)}`;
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

/** A rule's line after its bold description: " · −$1,850.00 · monthly · next Aug 14". */
export function ruleDetailText(rule: RecurringRule, currency: string, currentYear?: number): string {
  const amount = formatEntryAmount(rule.type, rule.amountCents, currency);
  return ` · ${amount} · ${frequencyText(rule.frequency)} · next ${shortDate(rule.nextDate, currentYear)}`;
}

/** A register date as "Mar 05", with its year when that is not the current one. */
export function registerDateText(date: string): string {
  return shortDate(date);
}

/** A date always with its year, as the import review shows a statement's dates: "Mar 05, 2026". */
export function datedText(date: string): string {
  // No year equals NaN, so the short date always carries its year.
  return shortDate(date, Number.NaN);
}

/** The question before an account and its register are deleted. */
export function deleteAccountQuestion(name: string): string {
  return `Delete "${name}" and its transactions?`;
}
