// The review card: what the staged file holds, every staged row a page at a time with what the
// commit will do with it, its unreadable rows grouped by kind, and the commit or discard.
import { useEffect, useRef } from 'preact/hooks';
import { Card, Note, StatusLine, type Status } from '../../app/widgets';
import type { ImportIssue, RowDecision, StagedRowView } from '../../store/import/pipeline';
import { hasOpenIssues, type Review, type RowsView } from './import-state';
import { ACKNOWLEDGE_HINT, reviewSummary } from './import-text';
import { IssueGroups } from './IssueGroups';
import { rememberedLayoutLine } from './mapping-text';
import { issueGroups } from './review-figures';
import { MATCHES_NOTE, MEMO_FROM_STATEMENT, totalsText } from './review-text';
import { StagedRowsTable, type RowContext } from './StagedRowsTable';

/** "Review import" for the batch under review. */
export function ReviewCard(props: {
  review: Review;
  rows: RowsView | null;
  rowContext: RowContext;
  issues: readonly ImportIssue[];
  memoFromStatement: boolean;
  status: Status | null;
  tip: string | null;
  busy: boolean;
  onAcknowledgeAll: (issueType: ImportIssue['issueType']) => void;
  onDecide: (row: StagedRowView, decision: RowDecision) => void;
  onPage: (offset: number) => void;
  onMemoFromStatement: (on: boolean) => void;
  onCommit: () => void;
  onDiscard: () => void;
  /** Back to the column mapping of a file read with a remembered layout. */
  onChangeLayout: () => void;
}) {
  const { currency } = props.rowContext;
  const summary = reviewSummary(props.review, currency);
  const blocked = hasOpenIssues(props.issues);
  const totals = props.rows?.page.totals;
  const matching = totals !== undefined && totals.toMatch + totals.refusedMatches > 0;
  // A batch reopened from the history may sit below the fold: its card comes into view.
  const card = useRef<HTMLDivElement>(null);
  useEffect(() => card.current?.scrollIntoView?.({ block: 'nearest' }), [props.review.batchId]);
  return (
    <div ref={card} class="import-review-anchor">
      <Card title="Review import" class="import-review">
        <p class="muted import-summary">
          {summary.lead}
          {summary.dateOrder && <b>{summary.dateOrder}</b>}
          {summary.tail}
        </p>
        {props.review.layoutName !== undefined && (
          <p class="muted import-layout">
            <span>{rememberedLayoutLine(props.review.layoutName)}</span>
            <button type="button" class="btn small fix" disabled={props.busy} onClick={props.onChangeLayout}>
              Change layout
            </button>
          </p>
        )}
        {totals && <p class="import-totals">{totalsText(totals, currency)}</p>}
        {props.rows && props.rows.page.total > 0 && (
          <StagedRowsTable rows={props.rows} context={props.rowContext} busy={props.busy} onDecide={props.onDecide} onPage={props.onPage} />
        )}
        {matching && (
          <>
            <Note>{MATCHES_NOTE}</Note>
            <label class="import-memo">
              <input
                type="checkbox"
                checked={props.memoFromStatement}
                disabled={props.busy}
                onChange={(event) => props.onMemoFromStatement(event.currentTarget.checked)}
              />
              {MEMO_FROM_STATEMENT}
            </label>
          </>
        )}
        {props.issues.length > 0 && <IssueGroups groups={issueGroups(props.issues)} busy={props.busy} onAcknowledgeAll={props.onAcknowledgeAll} />}
        {blocked && <Note>{ACKNOWLEDGE_HINT}</Note>}
        <div class="row import-actions">
          <button type="button" class="btn primary fix" disabled={blocked || props.busy} onClick={props.onCommit}>
            Commit to register
          </button>
          <button type="button" class="btn fix" disabled={props.busy} onClick={props.onDiscard}>
            Discard
          </button>
        </div>
        {props.tip && <Note>{props.tip}</Note>}
        <StatusLine status={props.status} />
      </Card>
    </div>
  );
}
