// The line under the import history that says whether the import log's hash chain holds, and
// where it breaks when it does not: the first event that does not fit, by the time it records
// and the batch it names.
import type { ImportBatchSummary, LogVerification } from '../../store/import/pipeline';

/** How a batch is named: its file when this account's history holds it, else its id's start. */
function batchName(batchId: string | null, history: readonly Pick<ImportBatchSummary, 'id' | 'filename'>[]): string {
  if (batchId === null) return 'no batch';
  const known = history.find((batch) => batch.id === batchId);
  return known ? `batch ${known.filename}` : `batch ${batchId.slice(0, 8)}`;
}

/** A stored time as the reader's clock shows it; text that is no time is shown as stored. */
function eventTime(at: string, timeZone?: string): string {
  const when = new Date(at);
  if (Number.isNaN(when.getTime())) return at;
  return when.toLocaleString('en-US', { dateStyle: 'medium', timeStyle: 'medium', timeZone });
}

/** "Audit log: 12 events, chain verified ✓", or where the chain breaks. */
export function auditLogText(
  check: LogVerification,
  history: readonly Pick<ImportBatchSummary, 'id' | 'filename'>[],
  timeZone?: string,
): string {
  const events = `${check.events.toLocaleString('en-US')} ${check.events === 1 ? 'event' : 'events'}`;
  if (check.ok) return `Audit log: ${events}, chain verified ✓`;
  const at = check.badAt === null ? 'an event' : `the event of ${eventTime(check.badAt, timeZone)}`;
  return (
    `Audit log: ${events}; the chain breaks at ${at} (${batchName(check.badBatchId, history)}, event ${check.badSeq}): ` +
    'the log was changed after it was written, so it and the events after it cannot be trusted.'
  );
}

/** The prefix when the log could not be read to check it. */
export const AUDIT_LOG_UNREAD = 'Audit log: could not be checked: ';
