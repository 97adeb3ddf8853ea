// The import history card: every batch of the account, newest first, with its way back in.
import { Card, HiddenHeader } from '../../app/widgets';
import type { ImportBatchSummary, LogVerification } from '../../store/import/pipeline';
import { shortDate } from '../../engine/date-format';
import { AuditLogLine } from './AuditLogLine';
import { batchEntriesText, batchStatusText, openIssuesText } from './import-text';

/** "Import history"; `reviewingId` is the batch under review, which needs no "Review" button. */
export function ImportHistoryCard(props: {
  history: readonly ImportBatchSummary[];
  reviewingId: string | null;
  busy: boolean;
  onReview: (batch: ImportBatchSummary) => void;
  onRollBack: (batch: ImportBatchSummary) => void;
  verifyLog: () => Promise<LogVerification>;
}) {
  return (
    <Card title="Import history">
      <table class="t import-history">
        <thead>
          <tr>
            <th>File</th>
            <th>When</th>
            <th>Status</th>
            <th class="num">Entries</th>
            <HiddenHeader />
          </tr>
        </thead>
        <tbody>
          {props.history.map((batch) => (
            <tr key={batch.id}>
              <td>{batch.filename}</td>
              <td>{shortDate(batch.createdAt)}</td>
              <td>
                {batchStatusText(batch.status)}
                <span class="muted">{openIssuesText(batch)}</span>
              </td>
              <td class="num">{batchEntriesText(batch)}</td>
              <td class="num">
                {batch.status === 'staged' && batch.id !== props.reviewingId && (
                  <button type="button" class="btn small" disabled={props.busy} onClick={() => props.onReview(batch)}>
                    Review
                  </button>
                )}
                {batch.status === 'committed' && (
                  <button type="button" class="btn small" disabled={props.busy} onClick={() => props.onRollBack(batch)}>
                    Roll back
                  </button>
                )}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <AuditLogLine verify={props.verifyLog} history={props.history} />
    </Card>
  );
}
