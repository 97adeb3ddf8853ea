// A register row opened for editing: date, description, memo, debit or credit and amount. Enter
// in any field saves, Escape cancels; nothing is written until it is saved, and a field that
// fails its rule keeps the row open with the reason.
import { useEffect, useRef, useState } from 'preact/hooks';
import { MONEY, SelectField, TextField } from '../../../app/widgets';
import type { TransactionPatch } from '../../../model/record-inputs';
import type { BankTransaction, EntryType } from '../../../model/records';
import { AmountField } from '../AmountField';
import { ENTRY_TYPE_OPTIONS } from '../banking-text';
import { DateField } from '../DateField';
import { editFormOf, editOutcome, type EntryEditForm } from './entry-edit';

export function EntryEditor(props: {
  entry: BankTransaction;
  columns: number;
  onSave: (patch: TransactionPatch) => void;
  onCancel: () => void;
}) {
  const { entry } = props;
  const [form, setForm] = useState<EntryEditForm>(() => editFormOf(entry));
  const [reason, setReason] = useState<string | null>(null);
  const fields = useRef<HTMLDivElement>(null);
  const edit = (patch: Partial<EntryEditForm>) => setForm((f) => ({ ...f, ...patch }));
  useEffect(() => {
    // The description is what is corrected most often.
    fields.current?.querySelectorAll('input')[1]?.focus();
  }, []);

  const save = () => {
    const outcome = editOutcome(entry, form);
    if (outcome.kind === 'refuse') setReason(outcome.reason);
    else props.onSave(outcome.patch);
  };

  return (
    <tr class="editing" data-entry={entry.id}>
      <td colSpan={props.columns}>
        <div
          class="row entry-editor"
          ref={fields}
          onKeyDown={(event) => {
            if (event.key === 'Escape') {
              event.preventDefault();
              props.onCancel();
            } else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
              event.preventDefault();
              save();
            }
          }}
        >
          <DateField label="Date" value={form.date} onChange={(date) => edit({ date })} />
          <TextField label="Description" value={form.descr} onChange={(descr) => edit({ descr })} />
          <TextField label="Memo / check #" value={form.memo} onChange={(memo) => edit({ memo })} />
          <SelectField label="Type" value={form.type} options={ENTRY_TYPE_OPTIONS} onChange={(type) => edit({ type: type as EntryType })} />
          <AmountField label="Amount" rule={MONEY} text={form.amountText} onText={(amountText) => edit({ amountText })} />
          <div class="fix editor-buttons">
            <button type="button" class="btn primary small" onClick={save}>
              Save
            </button>
            <button type="button" class="btn small" onClick={props.onCancel}>
              Cancel
            </button>
          </div>
        </div>
        {reason !== null && <p class="small bad">{reason}</p>}
      </td>
    </tr>
  );
}
