// The row of account chips: one per account with its register balance, and "+ Add account".
import type { AppData } from '../../app/app-data';
import type { BankAccount } from '../../model/records';
import { registerFigures } from './banking-figures';
import { accountCurrency, formatCents } from './banking-text';

/** Chips choosing the account; `onAdd` adds one and selects it. */
export function AccountChips(props: {
  accounts: readonly BankAccount[];
  registers: Pick<AppData, 'txns' | 'registerTotals'>;
  planCurrency: string;
  selected: number;
  onSelect: (index: number) => void;
  onAdd: () => void;
}) {
  return (
    <div class="chips account-chips">
      {props.accounts.map((account, index) => {
        const { balanceCents } = registerFigures(props.registers, account);
        return (
          <button
            key={account.id}
            type="button"
            class={index === props.selected ? 'chip on' : 'chip'}
            aria-pressed={index === props.selected}
            onClick={() => props.onSelect(index)}
          >
            {account.name}
            <span class="b">{formatCents(balanceCents, accountCurrency(account, props.planCurrency))}</span>
          </button>
        );
      })}
      <button type="button" class="chip" onClick={props.onAdd}>
        + Add account
      </button>
    </div>
  );
}
