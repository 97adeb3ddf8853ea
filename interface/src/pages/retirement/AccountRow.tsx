// One retirement account as a row of fields; every edit stores the whole record at once.
import { confirmAction, MONEY, NumberField, PERCENT, RemoveButton, SelectField, TextField } from '../../app/widgets';
import { recordCurrency, withCurrency } from '../../engine/record-currency';
import type { AccountKind, CustomAccount } from '../../model/records';
import type { RetirementApp } from './retirement-app';
import { ACCOUNT_KIND_CHOICES, currencyChoices, removeAccountQuestion, removeAccountTitle } from './retirement-text';

/** An account's row: name, tax treatment, money, currency, the match for Traditional, remove. */
export function AccountRow({ app, account }: { app: RetirementApp; account: CustomAccount }) {
  const home = app.data.doc.currency;
  const save = (changed: Partial<CustomAccount>) => app.upsertCustom({ ...account, ...changed });
  const remove = async () => {
    const question = removeAccountQuestion(account, home);
    if (question === null || (await confirmAction(question, { destructive: true }))) app.deleteCustom(account.id);
  };
  return (
    <div class="row account-row">
      <TextField label="Account name" value={account.label} onChange={(label) => save({ label })} />
      <SelectField
        label="Tax treatment"
        value={account.kind}
        options={ACCOUNT_KIND_CHOICES}
        onChange={(kind) => save({ kind: kind as AccountKind })}
      />
      <NumberField label="Balance" rule={MONEY} value={account.balance} onChange={(balance) => save({ balance })} />
      <NumberField
        label="Annual contribution"
        rule={MONEY}
        value={account.contribution}
        onChange={(contribution) => save({ contribution })}
      />
      <SelectField
        label="Currency"
        value={recordCurrency(account.currency, home)}
        options={currencyChoices(home, account.currency)}
        onChange={(code) => app.upsertCustom(withCurrency(account, code, home))}
      />
      {/* Other kinds keep their stored match; it shows again when the account turns Traditional. */}
      {account.kind === 'traditional' ? (
        <NumberField
          label="Employer match %"
          rule={PERCENT}
          step={0.5}
          value={account.employerMatch ?? 0}
          onChange={(employerMatch) => save({ employerMatch })}
        />
      ) : (
        <div />
      )}
      <RemoveButton label={removeAccountTitle(account.label)} onClick={() => void remove()} />
    </div>
  );
}
