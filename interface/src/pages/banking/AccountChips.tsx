// The row of account chips: one per account with its register balance, and "+ Add account".
import type { BankAccount, BankTransaction } from '../../model/records';
import { accountFigures } from './banking-figures';
import { accountCurrency, formatCents } from './banking-text';

/** Chips choosing the account; `onAdd` adds one and selects it. */
export function AccountChips(props: {
  accounts: readonly BankAccount[];
  txns: Readonly<Record<string, readonly BankTransaction[]>>;
  planCurrency: string;
  selected: number;
  onSelect: (index: number) => void;
  onAdd: () => void;
}) {
  return (
    <div class="chips account-chips">
      {props.accounts.map((account, index) => {
        const { balanceCents } = accountFigures(account.openingBalanceCents, props.txns[account.id] ?? []);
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
