// Editing one register entry in place: the fields the row opens with, and what saving them
// writes. The amount follows the money rule of every field, the date the Banking page's date
// rule; only the fields that changed are written, so saving an untouched row writes nothing
// and does not mark the entry as edited by hand.
import { checkNumber, fieldText, MONEY } from '../../../app/widgets';
import type { TransactionPatch } from '../../../model/record-inputs';
import type { BankTransaction, EntryType } from '../../../model/records';
import { toCents } from '../../../model/to-cents';
import { checkDate } from '../date-rule';

export interface EntryEditForm {
  date: string;
  descr: string;
  memo: string;
  type: EntryType;
  amountText: string;
}

export const AMOUNT_ABOVE_ZERO = 'Enter an amount above 0.';

/** The fields as the row opens them: the amount grouped in the home style. */
export function editFormOf(entry: BankTransaction): EntryEditForm {
  const { date, descr, memo, type } = entry;
  return { date, descr, memo, type, amountText: fieldText(entry.amountCents / 100, MONEY) };
}

export type EditOutcome = { kind: 'refuse'; reason: string } | { kind: 'write'; patch: TransactionPatch };

/** What saving the form writes: the changed fields, or the reason it cannot be saved. */
export function editOutcome(entry: BankTransaction, form: EntryEditForm): EditOutcome {
  const date = checkDate(form.date);
  if (!date.ok) return { kind: 'refuse', reason: date.reason };
  const amount = checkNumber(form.amountText, MONEY);
  if (!amount.ok) return { kind: 'refuse', reason: amount.reason };
  const amountCents = toCents(amount.value);
  if (amountCents <= 0) return { kind: 'refuse', reason: AMOUNT_ABOVE_ZERO };
  const next: TransactionPatch = { date: date.value, descr: form.descr, memo: form.memo, type: form.type, amountCents };
  const patch: TransactionPatch = {};
  for (const key of Object.keys(next) as (keyof TransactionPatch)[]) {
    if (next[key] !== entry[key]) Object.assign(patch, { [key]: next[key] });
  }
  return { kind: 'write', patch };
}
