// The selected account's register: the search and filters, then the entries shown, newest first
// with their running balance unless another order or a filter is chosen. The Store finds, orders
// and sums them and hands over the rows drawn, the first page and more on request, so a register
// of years opens without being read whole. Rows open in place for editing; the cleared mark,
// edits and deletions change the row on screen at once and go through the app, which can undo
// them; once a write lands the page is asked for again.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { Card, failureText, HiddenHeader, homeAmountStyle } from '../../../app/widgets';
import type { TransactionPatch } from '../../../model/record-inputs';
import type { BankAccount } from '../../../model/records';
import { carriesBalances, type RegisterPage } from '../../../model/register-query';
import type { BankingApp } from '../banking-app';
import { EntryEditor } from './EntryEditor';
import { RegisterFilters } from './RegisterFilters';
import { RegisterRow, type RowActions } from './RegisterRow';
import { NO_ENTRIES, NO_MATCHES, pagingText, READING_PAGE, registerHeading, shownSummary } from './register-text';
import { ALL_ENTRIES, isFiltered, viewQuery, type RegisterView } from './register-view';
import { withoutRow, withRowPatched } from './shown-page';

/** Rows drawn at first and added by each "Show more". */
export const REGISTER_PAGE = 100;

/** The register card; give it a key per account so its search and paging start afresh. */
export function RegisterCard(props: {
  app: Pick<BankingApp, 'updateTxn' | 'deleteTxn' | 'registerPage'>;
  account: BankAccount;
  /** Changes whenever the stored register may have changed: the page is asked for again. */
  version: unknown;
  currency: string;
}) {
  const { app, account, currency } = props;
  const [view, setView] = useState<RegisterView>(ALL_ENTRIES);
  const [limit, setLimit] = useState(REGISTER_PAGE);
  const query = useMemo(() => viewQuery(view, homeAmountStyle(), limit), [view, limit]);
  const [page, setPage] = useState<RegisterPage | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const [editing, setEditing] = useState<string | null>(null);
  const table = useRef<HTMLTableElement>(null);
  const refocus = useRef<string | null>(null);

  const { registerPage, updateTxn, deleteTxn } = app;
  useEffect(() => {
    // Only the answer to the latest question is drawn.
    let current = true;
    registerPage(account.id, query).then(
      (found) => {
        if (!current) return;
        setPage(found);
        setFailure(null);
      },
      (error: unknown) => current && setFailure(`Could not read the register: ${failureText(error)}`),
    );
    return () => {
      current = false;
    };
  }, [registerPage, account.id, account.openingBalanceCents, query, props.version]);

  // The methods outlive each snapshot (the app object does not), so rows keep their actions.
  const actions = useMemo<RowActions>(() => {
    const patched = (id: string, patch: TransactionPatch) => setPage((p) => p && withRowPatched(p, id, patch));
    return {
      onToggle: (entry) => {
        patched(entry.id, { cleared: !entry.cleared });
        updateTxn(entry.id, account.id, { cleared: !entry.cleared });
      },
      onDelete: (entry) => {
        setPage((p) => p && withoutRow(p, entry.id));
        deleteTxn(entry.id, account.id);
      },
      onEdit: (entry) => setEditing(entry.id),
      onSave: (id: string, patch: TransactionPatch) => {
        patched(id, patch);
        updateTxn(id, account.id, patch);
      },
    };
  }, [updateTxn, deleteTxn, account.id]);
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

  const balances = carriesBalances(query);
  const columns = balances ? 6 : 5;
  const change = (next: Partial<RegisterView>) => {
    setView((v) => ({ ...v, ...next }));
    setLimit(REGISTER_PAGE);
  };
  const rows = page?.rows ?? [];
  const empty = failure ?? (page === null ? READING_PAGE : isFiltered(view) ? NO_MATCHES : NO_ENTRIES);
  return (
    <Card title={registerHeading(account.name)} class="register-card">
      <RegisterFilters view={view} summary={page ? shownSummary(page.count, page.sumCents, currency) : ''} onChange={change} />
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
            {balances && <th class="num">Balance</th>}
            <HiddenHeader class="actions-col" />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 || failure !== null ? (
            <tr>
              <td colSpan={columns} class="small muted">
                {empty}
              </td>
            </tr>
          ) : (
            rows.map((row) =>
              row.entry.id === editing ? (
                <EntryEditor
                  key={row.entry.id}
                  entry={row.entry}
                  columns={columns}
                  onSave={(patch) => {
                    actions.onSave(row.entry.id, patch);
                    close(row.entry.id);
                  }}
                  onCancel={() => close(row.entry.id)}
                />
              ) : (
                <RegisterRow key={row.entry.id} row={row} currency={currency} balances={balances} actions={actions} />
              ),
            )
          )}
        </tbody>
      </table>
      {page !== null && page.count > rows.length && (
        <div class="spread register-more">
          <span class="small muted">{pagingText(rows.length, page.count, view.order === 'newest')}</span>
          <button type="button" class="btn small" onClick={() => setLimit(limit + REGISTER_PAGE)}>
            Show more
          </button>
        </div>
      )}
      </div>
    </Card>
  );
}
