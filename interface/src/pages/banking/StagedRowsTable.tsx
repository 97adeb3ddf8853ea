// The staged rows of the batch under review, one page at a time by date: each row's date with
// its year, description, amount and what the commit will do with it, a box to leave it out, and
// for a possible match the reason and a box to keep or refuse it.
import type { TransferIndex } from '../../store/import/matching';
import type { RowDecision, StagedRowView } from '../../store/import/pipeline';
import type { RowsView } from './import-state';
import { includeDecision, matchDecision } from './review-actions';
import { dateFlag, pagerOffsets, transferOf } from './review-figures';
import { dateFlagText, dispositionText, rowsRangeText, stagedRowCells, transferText } from './review-text';

export interface RowContext {
  currency: string;
  today: string;
  /** The account's earliest entry already in the register, for dates decades before it. */
  earliestEntry: string | null;
  accountId: string;
  transfers: TransferIndex;
  accountNames: ReadonlyMap<string, string>;
}

function RowMarks(props: { row: StagedRowView; context: RowContext; busy: boolean; onDecide: (decision: RowDecision) => void }) {
  const { row, context } = props;
  const flag = dateFlagText(dateFlag(row.date, context.today, context.earliestEntry));
  const transfer = transferOf(row, context.accountId, context.transfers, context.accountNames);
  return (
    <>
      {flag && <span class="staged-mark bad">{flag}</span>}
      {transfer && <span class="staged-mark">{transferText(transfer.direction, transfer.accountName)}</span>}
      {row.match && row.disposition === 'include' && (
        <label class="staged-mark staged-match">
          <input
            type="checkbox"
            checked={row.match.accepted}
            disabled={props.busy}
            onChange={(event) => props.onDecide(matchDecision(event.currentTarget.checked))}
          />
          Match: {row.match.reason}
        </label>
      )}
    </>
  );
}

/** The page of rows with its pager; `onDecide` and `onPage` are the user's actions. */
export function StagedRowsTable(props: {
  rows: RowsView;
  context: RowContext;
  busy: boolean;
  onDecide: (row: StagedRowView, decision: RowDecision) => void;
  onPage: (offset: number) => void;
}) {
  const { offset, page } = props.rows;
  const pager = pagerOffsets(offset, page.total);
  const turn = (label: string, to: number | null) => (
    <button type="button" class="btn small" disabled={props.busy || to === null} onClick={() => to !== null && props.onPage(to)}>
      {label}
    </button>
  );
  return (
    <div class="staged">
      <table class="t staged-rows">
        <thead>
          <tr>
            <th class="staged-keep" title="Import this row">Import</th>
            <th>Date</th>
            <th>Description</th>
            <th class="num">Amount</th>
            <th>Will be</th>
          </tr>
        </thead>
        <tbody>
          {page.rows.map((row) => {
            const cells = stagedRowCells(row, props.context.currency);
            const decidable = row.disposition !== 'auto_dup';
            return (
              <tr key={row.id} class={row.disposition === 'include' ? undefined : 'staged-out'}>
                <td class="staged-keep">
                  <input
                    type="checkbox"
                    aria-label={`Import ${row.descr}`}
                    checked={row.disposition === 'include'}
                    disabled={props.busy || !decidable}
                    onChange={(event) => props.onDecide(row, includeDecision(event.currentTarget.checked))}
                  />
                </td>
                <td class="staged-date">{cells.date}</td>
                <td>
                  <span class="staged-descr">{row.descr}</span>
                  <RowMarks row={row} context={props.context} busy={props.busy} onDecide={(decision) => props.onDecide(row, decision)} />
                </td>
                <td class="num">{cells.amount}</td>
                <td class="staged-fate">{dispositionText(row)}</td>
              </tr>
            );
          })}
        </tbody>
      </table>
      {page.total > page.rows.length && (
        <div class="row staged-pager">
          {turn('« First', pager.first)}
          {turn('‹ Previous', pager.previous)}
          <span class="small muted">{rowsRangeText(offset, page.rows.length, page.total)}</span>
          {turn('Next ›', pager.next)}
          {turn('Last »', pager.last)}
        </div>
      )}
    </div>
  );
}
