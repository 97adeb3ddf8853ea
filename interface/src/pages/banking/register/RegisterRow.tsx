// One register row: the cleared mark, date, description with memo, amount, running balance (when
// the order gives it a meaning), and the edit and delete buttons. A focused row opens its
// fields on Enter, as a double-click does.
import { memo } from 'preact/compat';
import { RemoveButton } from '../../../app/widgets';
import { shortDate } from '../../../engine/date-format';
import type { TransactionPatch } from '../../../model/record-inputs';
import type { BankTransaction } from '../../../model/records';
import type { RegisterPage } from '../../../model/register-query';
import { formatCents, formatEntryAmount } from '../banking-text';

type Row = RegisterPage['rows'][number];

export type RowActions = {
  onToggle: (entry: BankTransaction) => void;
  onDelete: (entry: BankTransaction) => void;
  onEdit: (entry: BankTransaction) => void;
  /** Writes the fields changed in the open editor. */
  onSave: (id: string, patch: TransactionPatch) => void;
};

function EntryRow(props: { row: Row; currency: string; balances: boolean; actions: RowActions }) {
  const { row, actions } = props;
  const { entry } = row;
  const mark = entry.cleared ? 'Cleared — click to unclear' : 'Uncleared — click to clear';
  return (
    <tr
      tabIndex={0}
      data-entry={entry.id}
      onDblClick={() => actions.onEdit(entry)}
      onKeyDown={(event) => {
        if (event.key === 'Enter' && event.target === event.currentTarget) actions.onEdit(entry);
      }}
    >
      <td>
        <button type="button" class={entry.cleared ? 'icon mark good' : 'icon mark faint'} title={mark} aria-label={mark} onClick={() => actions.onToggle(entry)}>
          {entry.cleared ? '✓' : '○'}
        </button>
      </td>
      <td class="date">{shortDate(entry.date)}</td>
      <td>
        {entry.descr}
        {entry.memo !== '' && <span class="small muted"> · {entry.memo}</span>}
      </td>
      <td class={entry.type === 'credit' ? 'num good' : 'num'}>{formatEntryAmount(entry.type, entry.amountCents, props.currency)}</td>
      {props.balances && <td class="num muted">{formatCents(row.balanceCents ?? 0, props.currency)}</td>}
      <td class="row-actions">
        <button type="button" class="icon edit" title="Edit entry" aria-label="Edit entry" onClick={() => actions.onEdit(entry)}>
          ✎
        </button>
        <RemoveButton label="Delete entry" onClick={() => actions.onDelete(entry)} />
      </td>
    </tr>
  );
}

// A row redraws only when its entry or balance changed: toggling one mark redraws one row.
export const RegisterRow = memo(
  EntryRow,
  (before, after) =>
    before.row.entry === after.row.entry &&
    before.row.balanceCents === after.row.balanceCents &&
    before.balances === after.balances &&
    before.currency === after.currency &&
    before.actions === after.actions,
);
