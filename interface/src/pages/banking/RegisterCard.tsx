// The selected account's register, newest first, with the running balance, the cleared mark
// and deletion. Running balances are computed once per change of the account's entries; only
// the newest rows are drawn, more on request, so a register of years stays quick to open and
// to redraw.
import { memo } from 'preact/compat';
import { useMemo, useState } from 'preact/hooks';
import { Card, RemoveButton } from '../../app/widgets';
import type { BankAccount, BankTransaction } from '../../model/records';
import type { BankingApp } from './banking-app';
import { registerRows, type RegisterRow } from './banking-figures';
import { formatCents, formatEntryAmount, NO_ENTRIES, registerHeading } from './banking-text';
import { shortDate } from '../../engine/date-format';

/** Rows drawn at first and added by each "Show more". */
export const REGISTER_PAGE = 100;

type RowActions = {
  onToggle: (entry: BankTransaction) => void;
  onDelete: (entry: BankTransaction) => void;
};

function EntryRow({ row, currency, actions }: { row: RegisterRow; currency: string; actions: RowActions }) {
  const { entry } = row;
  const mark = entry.cleared ? 'Cleared — click to unclear' : 'Uncleared — click to clear';
  return (
    <tr>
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
      <td class={entry.type === 'credit' ? 'num good' : 'num'}>{formatEntryAmount(entry.type, entry.amountCents, currency)}</td>
      <td class="num muted">{formatCents(row.balanceCents, currency)}</td>
      <td>
        <RemoveButton label="Delete entry" onClick={() => actions.onDelete(entry)} />
      </td>
    </tr>
  );
}

// A row redraws only when its entry or balance changed: toggling one mark redraws one row.
const MemoEntryRow = memo(
  EntryRow,
  (before, after) =>
    before.row.entry === after.row.entry &&
    before.row.balanceCents === after.row.balanceCents &&
    before.currency === after.currency &&
    before.actions === after.actions,
);

/** The register card; give it a key per account so its paging starts afresh. */
export function RegisterCard(props: {
  app: Pick<BankingApp, 'updateTxn' | 'deleteTxn'>;
  account: BankAccount;
  entries: readonly BankTransaction[];
  currency: string;
}) {
  const { app, account, entries, currency } = props;
  const rows = useMemo(() => registerRows(account.openingBalanceCents, entries), [account.openingBalanceCents, entries]);
  const [shown, setShown] = useState(REGISTER_PAGE);
  // The methods outlive each snapshot (the app object does not), so rows keep their actions.
  const { updateTxn, deleteTxn } = app;
  const actions = useMemo<RowActions>(
    () => ({
      onToggle: (entry) => updateTxn(entry.id, account.id, { cleared: !entry.cleared }),
      onDelete: (entry) => deleteTxn(entry.id, account.id),
    }),
    [updateTxn, deleteTxn, account.id],
  );
  return (
    <Card title={registerHeading(account.name)}>
      <table class="t register">
        <thead>
          <tr>
            <th class="mark-col" title="Cleared">
              ✓
            </th>
            <th>Date</th>
            <th>Description</th>
            <th class="num">Amount</th>
            <th class="num">Balance</th>
            <th class="delete-col" />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 ? (
            <tr>
              <td colSpan={6} class="small muted">
                {NO_ENTRIES}
              </td>
            </tr>
          ) : (
            rows.slice(0, shown).map((row) => <MemoEntryRow key={row.entry.id} row={row} currency={currency} actions={actions} />)
          )}
        </tbody>
      </table>
      {rows.length > shown && (
        <div class="spread register-more">
          <span class="small muted">
            Showing the newest {shown.toLocaleString('en-US')} of {rows.length.toLocaleString('en-US')} entries
          </span>
          <button type="button" class="btn small" onClick={() => setShown(shown + REGISTER_PAGE)}>
            Show more
          </button>
        </div>
      )}
    </Card>
  );
}
