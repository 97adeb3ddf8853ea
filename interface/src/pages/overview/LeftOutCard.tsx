// The records the load left out, each with its reason and a Delete button, so a record that
// cannot be used can be seen and removed from inside the app.
import { useState } from 'preact/hooks';
import type { App, LeftOutRecord } from '../../app/app-data';
import { Card, confirmAction, failedStatus, okStatus, StatusLine, type Status } from '../../app/widgets';
import {
  LEFT_OUT_DELETE_FAILED,
  LEFT_OUT_INTRO,
  LEFT_OUT_TITLE,
  leftOutDeletedText,
  leftOutLine,
  leftOutQuestion,
} from './left-out-text';

/** The card, or only the status of the last delete once the list is empty. */
export function LeftOutCard({ app }: { app: Pick<App, 'data' | 'deleteLeftOut'> }) {
  const records = app.data.leftOut ?? [];
  const [status, setStatus] = useState<Status | null>(null);
  const [busy, setBusy] = useState(false);
  if (records.length === 0 && status === null) return null;

  const remove = async (record: LeftOutRecord) => {
    if (busy || !(await confirmAction(leftOutQuestion(record), { destructive: true }))) return;
    setBusy(true);
    try {
      await app.deleteLeftOut(record.id);
      setStatus(okStatus(leftOutDeletedText(record)));
    } catch (failure) {
      setStatus(failedStatus(LEFT_OUT_DELETE_FAILED, failure));
    } finally {
      setBusy(false);
    }
  };
  return (
    <Card tone="warn" class="small left-out" title={LEFT_OUT_TITLE}>
      {records.length > 0 && (
        <>
          <p>{LEFT_OUT_INTRO}</p>
          <ul class="left-out-list">
            {records.map((record) => (
              <li key={`${record.kind}:${record.id}`}>
                <span>{leftOutLine(record)}</span>
                <button
                  type="button"
                  class="btn danger small"
                  aria-label={`Delete ${record.record}`}
                  disabled={busy}
                  onClick={() => void remove(record)}
                >
                  Delete
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
      <StatusLine status={status} />
    </Card>
  );
}
