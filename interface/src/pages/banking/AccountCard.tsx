// The selected account's own settings: name, type, opening balance and currency, and its deletion.
import { confirmAction, NumberField, SelectField, SIGNED_MONEY, TextField } from '../../app/widgets';
import { currencyOptions } from '../../engine/currency';
import type { BankAccount } from '../../model/records';
import { toCents } from '../../model/to-cents';
import type { BankingApp } from './banking-app';
import { deleteAccountQuestion } from './banking-text';

const ACCOUNT_TYPES = ['Checking', 'Savings', 'Money Market', 'CD', 'Credit Card'];

/** The type choices; a type from elsewhere (a backup, an older version) is kept as itself. */
function typeOptions(current: string): [string, string][] {
  const types = ACCOUNT_TYPES.includes(current) ? ACCOUNT_TYPES : [current, ...ACCOUNT_TYPES];
  return types.map((type) => [type, type]);
}

/** The currency choices; a code the list lacks (the plan's, or one from a backup) leads as itself. */
function currencyChoices(planCurrency: string, current: string | undefined): [string, string][] {
  const options: [string, string][] = currencyOptions(planCurrency).map((c) => [c.code, c.label]);
  return current && !options.some(([code]) => code === current) ? [[current, current], ...options] : options;
}

/** One row of account fields and "Delete account"; `onDeleted` runs once the account is gone. */
export function AccountCard(props: {
  app: Pick<BankingApp, 'updateBank' | 'deleteBank'>;
  account: BankAccount;
  planCurrency: string;
  onDeleted: () => void;
}) {
  const { app, account, planCurrency } = props;
  const remove = async () => {
    if (!(await confirmAction(deleteAccountQuestion(account.name), { destructive: true }))) return;
    app.deleteBank(account.id);
    props.onDeleted();
  };
  return (
    <section class="card">
      <div class="row">
        <TextField label="Account name" value={account.name} onChange={(name) => app.updateBank(account.id, { name })} />
        <SelectField
          label="Type"
          value={account.type}
          options={typeOptions(account.type)}
          onChange={(type) => app.updateBank(account.id, { type })}
        />
        <NumberField
          label="Opening balance"
          step={0.01}
          rule={SIGNED_MONEY}
          value={account.openingBalanceCents / 100}
          onChange={(value) => app.updateBank(account.id, { openingBalanceCents: toCents(value) })}
        />
        <SelectField
          label="Currency"
          value={account.currency || planCurrency}
          options={currencyChoices(planCurrency, account.currency)}
          // The plan's own currency is stored as none, so the account follows the plan.
          onChange={(code) => app.updateBank(account.id, { currency: code === planCurrency ? '' : code })}
        />
        <div class="fix">
          <button type="button" class="btn danger" onClick={remove}>
            Delete account
          </button>
        </div>
      </div>
    </section>
  );
}
