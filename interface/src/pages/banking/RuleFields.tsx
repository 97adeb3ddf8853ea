// The fields of a recurring rule, shared by the form that adds one and the editor of one.
import { MONEY, SelectField, TextField } from '../../app/widgets';
import type { EntryType, Frequency } from '../../model/records';
import { AmountField } from './AmountField';
import { ENTRY_TYPE_OPTIONS } from './banking-text';
import { DateField } from './DateField';
import type { RuleForm } from './entry-forms';

const FREQUENCY_OPTIONS: [Frequency, string][] = [
  ['monthly', 'Monthly'],
  ['biweekly', 'Every 2 weeks'],
  ['weekly', 'Weekly'],
  ['yearly', 'Yearly'],
];

/** Description, amount, type, frequency and the (first or next) date of a rule. */
export function RuleFields(props: { form: RuleForm; currency: string; dateLabel: string; onEdit: (patch: Partial<RuleForm>) => void }) {
  const { form, onEdit } = props;
  return (
    <>
      <TextField label="Description" value={form.descr} onChange={(descr) => onEdit({ descr })} />
      <AmountField label={`Amount (${props.currency})`} rule={MONEY} text={form.amountText} onText={(amountText) => onEdit({ amountText })} />
      <SelectField label="Type" value={form.type} options={ENTRY_TYPE_OPTIONS} onChange={(type) => onEdit({ type: type as EntryType })} />
      <SelectField label="Repeats" value={form.frequency} options={FREQUENCY_OPTIONS} onChange={(frequency) => onEdit({ frequency: frequency as Frequency })} />
      <DateField label={props.dateLabel} value={form.firstDate} onChange={(firstDate) => onEdit({ firstDate })} />
    </>
  );
}
