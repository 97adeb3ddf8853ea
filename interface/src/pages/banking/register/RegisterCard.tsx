// The selected account's register: the search and filters, then the entries shown, newest first
// with their running balance unless another order or a filter is chosen. Rows open in place for
// editing; the cleared mark, edits and deletions go through the app, which can undo them. Only
// the first rows are drawn, more on request, so a register of years stays quick to redraw.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { Card, HiddenHeader, homeAmountStyle } from '../../../app/widgets';
import type { BankAccount, BankTransaction } from '../../../model/records';
import type { BankingApp } from '../banking-app';
import { orderedRows, registerRows } from '../../../engine/register-rows';
import { EntryEditor } from './EntryEditor';
import { RegisterFilters } from './RegisterFilters';
import { RegisterRow, type RowActions } from './RegisterRow';
import { NO_ENTRIES, NO_MATCHES, pagingText, registerHeading, shownSummary } from './register-text';
import { ALL_ENTRIES, shownRegister, type RegisterView } from './register-view';

/** Rows drawn at first and added by each "Show more". */
export const REGISTER_PAGE = 100;

/** The register card; give it a key per account so its search and paging start afresh. */
export function RegisterCard(props: {
  app: Pick<BankingApp, 'updateTxn' | 'deleteTxn'>;
  account: BankAccount;
  entries: readonly BankTransaction[];
  currency: string;
}) {
  const { app, account, entries, currency } = props;
  const rows = useMemo(() => registerRows(account.openingBalanceCents, entries), [account.openingBalanceCents, entries]);
  const [view, setView] = useState<RegisterView>(ALL_ENTRIES);
  const ordered = useMemo(() => orderedRows(rows, view.order), [rows, view.order]);
  const shown = useMemo(() => shownRegister(ordered, view, homeAmountStyle()), [ordered, view]);
  const [limit, setLimit] = useState(REGISTER_PAGE);
  const [editing, setEditing] = useState<string | null>(null);
  const table = useRef<HTMLTableElement>(null);
  const refocus = useRef<string | null>(null);

  // The methods outlive each snapshot (the app object does not), so rows keep their actions.
  const { updateTxn, deleteTxn } = app;
  const actions = useMemo<RowActions>(
    () => ({
      onToggle: (entry) => updateTxn(entry.id, account.id, { cleared: !entry.cleared }),
      onDelete: (entry) => deleteTxn(entry.id, account.id),
      onEdit: (entry) => setEditing(entry.id),
    }),
    [updateTxn, deleteTxn, account.id],
  );
  const close = (id: string) => {
    refocus.current = id;
    setEditing(null);
  };
  useEffect(() => {
    // Back to the row that was edited, so the keyboard carries on where it was.
    if (editing !== null || refocus.current === null) return;
    table.current?.querySelector<HTMLElement>(`tr[data-entry="${CSS.escape(refocus.current)}"]`)?.focus();
    refocus.current = null;
  }, [editing]);

  const columns = shown.balances ? 6 : 5;
  const change = (next: Partial<RegisterView>) => {
    setView((v) => ({ ...v, ...next }));
    setLimit(REGISTER_PAGE);
  };
  return (
    <Card title={registerHeading(account.name)} class="register-card">
      <RegisterFilters view={view} summary={shownSummary(shown.count, shown.sumCents, currency)} onChange={change} />
      <div class="register-scroll">
      <table class="t register" ref={table}>
        <thead>
          <tr>
            <th class="mark-col" title="Cleared">
              ✓
            </th>
            <th>Date</th>
            <th>Description</th>
            <th class="num">Amount</th>
            {shown.balances && <th class="num">Balance</th>}
            <HiddenHeader class="actions-col" />
          </tr>
        </thead>
        <tbody>
          {shown.rows.length === 0 ? (
            <tr>
              <td colSpan={columns} class="small muted">
                {rows.length === 0 ? NO_ENTRIES : NO_MATCHES}
              </td>
            </tr>
          ) : (
            shown.rows.slice(0, limit).map((row) =>
              row.entry.id === editing ? (
                <EntryEditor
                  key={row.entry.id}
                  entry={row.entry}
                  columns={columns}
                  onSave={(patch) => {
                    updateTxn(row.entry.id, account.id, patch);
                    close(row.entry.id);
                  }}
                  onCancel={() => close(row.entry.id)}
                />
              ) : (
                <RegisterRow key={row.entry.id} row={row} currency={currency} balances={shown.balances} actions={actions} />
              ),
            )
          )}
        </tbody>
      </table>
      {shown.rows.length > limit && (
        <div class="spread register-more">
          <span class="small muted">{pagingText(limit, shown.rows.length, view.order === 'newest')}</span>
          <button type="button" class="btn small" onClick={() => setLimit(limit + REGISTER_PAGE)}>
            Show more
          </button>
        </div>
      )}
      </div>
    </Card>
  );
}
