// The form that adds one entry to the selected account's register. Its state lives here, so
// typing redraws this card alone, never the register below it.
import { useRef, useState } from 'preact/hooks';
import { Card, MONEY, SelectField, TextField } from '../../app/widgets';
import { utcToday } from '../../model/utc-today';
import type { BankAccount, EntryType } from '../../model/records';
import { AmountField } from './AmountField';
import type { BankingApp } from './banking-app';
import { ENTRY_TYPE_OPTIONS } from './banking-text';
import { DateField } from './DateField';
import { entryFromForm, type EntryForm } from './entry-forms';

/** The "Add entry" card; date and type stay after each entry, the rest is cleared. */
export function AddEntryCard({ app, account }: { app: Pick<BankingApp, 'addTxn'>; account: BankAccount }) {
  const [form, setForm] = useState<EntryForm>(() => ({ date: utcToday(), descr: '', memo: '', type: 'debit', amountText: '' }));
  const [dateReason, setDateReason] = useState<string | null>(null);
  const edit = (patch: Partial<EntryForm>) => setForm((f) => ({ ...f, ...patch }));
  const formRef = useRef<HTMLFormElement>(null);

  // Enter in any field adds the entry, as the Add button does.
  const add = (event?: Event) => {
    event?.preventDefault();
    const outcome = entryFromForm(form, account.id, utcToday());
    setDateReason(outcome.kind === 'refuse' ? outcome.reason : null);
    if (outcome.kind !== 'write') return;
    app.addTxn(outcome.record);
    edit({ descr: '', memo: '', amountText: '' });
    // The next entry starts where the last one did: at the form's first field.
    formRef.current?.querySelector<HTMLElement>('input, select')?.focus();
  };

  return (
    <Card title="Add entry">
      {/* The fields' own rules check the text; the browser's checks would block Enter silently. */}
      <form class="row" ref={formRef} noValidate onSubmit={add}>
        <DateField label="Date" value={form.date} onChange={(date) => edit({ date })} />
        <TextField label="Description" value={form.descr} onChange={(descr) => edit({ descr })} />
        <TextField label="Memo / check #" value={form.memo} onChange={(memo) => edit({ memo })} />
        <SelectField label="Type" value={form.type} options={ENTRY_TYPE_OPTIONS} onChange={(type) => edit({ type: type as EntryType })} />
        <AmountField label="Amount" rule={MONEY} text={form.amountText} onText={(amountText) => edit({ amountText })} />
        <div class="fix">
          <button type="submit" class="btn primary">
            Add
          </button>
        </div>
      </form>
      {dateReason !== null && <p class="small bad">{dateReason}</p>}
    </Card>
  );
}
