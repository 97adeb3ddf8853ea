// The two forms that write to the register: "Add entry" and the recurring rule. Incomplete
// input (no description, no amount above zero) is ignored without a word; a date outside
// four-digit years is refused with a reason, so it never reaches the Store.
import { checkNumber, fieldText, MONEY } from '../../app/widgets';
import type { EntryInput } from '../../app/app-data';
import type { EntryType, Frequency, RecurringRule } from '../../model/records';
import { toCents } from '../../model/to-cents';
import { checkDate } from './date-rule';

export interface EntryForm {
  date: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountText: string;
}

export interface RuleForm {
  descr: string;
  amountText: string;
  type: EntryType;
  frequency: Frequency;
  firstDate: string;
}

/** What a form's content allows: nothing yet, a refusal with its reason, or the record to write. */
export type FormOutcome<T> = { kind: 'ignore' } | { kind: 'refuse'; reason: string } | { kind: 'write'; record: T };

/** The amount as cents above zero, or null when the text is not such an amount. */
export function positiveCents(amountText: string): number | null {
  const check = checkNumber(amountText, MONEY);
  if (!check.ok) return null;
  // An amount that rounds to no cents at all is no amount.
  const cents = toCents(check.value);
  return cents > 0 ? cents : null;
}

/** The entry the "Add entry" form describes; an empty date means today. */
export function entryFromForm(form: EntryForm, accountId: string, today: string): FormOutcome<EntryInput> {
  const amountCents = positiveCents(form.amountText);
  if (form.descr.trim() === '' || amountCents === null) return { kind: 'ignore' };
  const date = checkDate(form.date, today);
  if (!date.ok) return { kind: 'refuse', reason: date.reason };
  const { descr, memo, type } = form;
  return { kind: 'write', record: { accountId, date: date.value, descr, memo, type, amountCents, cleared: false } };
}

/** The new rule the form describes, due first on its first date (today when empty). */
export function ruleFromForm(form: RuleForm, accountId: string, today: string, id: string): FormOutcome<RecurringRule> {
  const amountCents = positiveCents(form.amountText);
  if (form.descr.trim() === '' || amountCents === null) return { kind: 'ignore' };
  const first = checkDate(form.firstDate, today);
  if (!first.ok) return { kind: 'refuse', reason: first.reason };
  return {
    kind: 'write',
    record: {
      id,
      accountId,
      descr: form.descr,
      memo: 'recurring',
      type: form.type,
      amountCents,
      frequency: form.frequency,
      // Monthly and yearly rules aim for this day, even through shorter months.
      anchorDay: Number(first.value.slice(8, 10)),
      nextDate: first.value,
      active: true,
    },
  };
}

/** A rule's fields as its editor opens them; the first date is the next date due. */
export function ruleFormOf(rule: RecurringRule): RuleForm {
  const { descr, type, frequency } = rule;
  return { descr, type, frequency, amountText: fieldText(rule.amountCents / 100, MONEY), firstDate: rule.nextDate };
}

export const RULE_NEEDS = 'Enter a description and an amount above 0.';

/**
 * The rule as edited: description, amount, type, frequency and next date. A new next date
 * becomes the day monthly and yearly rules aim for; an unchanged one keeps the rule's own.
 */
export function editedRule(rule: RecurringRule, form: RuleForm, today: string): FormOutcome<RecurringRule> {
  const outcome = ruleFromForm(form, rule.accountId, today, rule.id);
  if (outcome.kind === 'ignore') return { kind: 'refuse', reason: RULE_NEEDS };
  if (outcome.kind === 'refuse') return outcome;
  const { descr, type, amountCents, frequency, nextDate, anchorDay } = outcome.record;
  const moved = nextDate !== rule.nextDate;
  return { kind: 'write', record: { ...rule, descr, type, amountCents, frequency, nextDate, anchorDay: moved ? anchorDay : rule.anchorDay } };
}
