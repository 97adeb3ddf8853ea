// The import log checked where the imports are listed: the chain is walked again whenever the
// history changes (a commit, a rollback, a discard each add an event).
import { useEffect, useState } from 'preact/hooks';
import { failureText } from '../../app/widgets';
import type { ImportBatchSummary, LogVerification } from '../../store/import/pipeline';
import { AUDIT_LOG_UNREAD, auditLogText } from './audit-log-text';

/** One small line: the event count and "chain verified ✓", or where the chain breaks. */
export function AuditLogLine(props: { verify: () => Promise<LogVerification>; history: readonly ImportBatchSummary[] }) {
  const [line, setLine] = useState<{ text: string; ok: boolean } | null>(null);
  useEffect(() => {
    let shown = true;
    props.verify().then(
      (check) => shown && setLine({ text: auditLogText(check, props.history), ok: check.ok }),
      (failure) => shown && setLine({ text: AUDIT_LOG_UNREAD + failureText(failure), ok: false }),
    );
    return () => {
      shown = false;
    };
  }, [props.history]);
  if (line === null) return null;
  return (
    <p class={`small audit-log ${line.ok ? 'good' : 'bad'}`} role="status">
      {line.text}
    </p>
  );
}
