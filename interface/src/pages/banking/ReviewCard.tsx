// The review card: what the staged file holds, its unreadable rows to acknowledge, and the
// commit or discard of the batch.
import { Card, Note, StatusLine, type Status } from '../../app/widgets';
import type { ImportIssue } from '../../store/import/pipeline';
import { hasOpenIssues, type Review } from './import-state';
import { ACKNOWLEDGE_HINT, reviewSummary } from './import-text';
import { rememberedLayoutLine } from './mapping-text';

/** "Review import" for the batch under review. */
export function ReviewCard(props: {
  review: Review;
  issues: readonly ImportIssue[];
  currency: string;
  status: Status | null;
  tip: string | null;
  busy: boolean;
  onAcknowledge: (issueId: string) => void;
  onCommit: () => void;
  onDiscard: () => void;
  /** Back to the column mapping of a file read with a remembered layout. */
  onChangeLayout: () => void;
}) {
  const summary = reviewSummary(props.review, props.currency);
  const blocked = hasOpenIssues(props.issues);
  return (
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
      {props.issues.length > 0 && (
        <table class="t import-issues">
          <thead>
            <tr>
              <th>Rows that could not be read</th>
              <th />
            </tr>
          </thead>
          <tbody>
            {props.issues.map((issue) => (
              <tr key={issue.id}>
                <td>{issue.detail}</td>
                <td class="num">
                  {issue.resolution === 'open' ? (
                    <button
                      type="button"
                      class="btn small"
                      disabled={props.busy}
                      onClick={() => props.onAcknowledge(issue.id)}
                    >
                      Acknowledge
                    </button>
                  ) : (
                    <span class="muted">acknowledged</span>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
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
  );
}
