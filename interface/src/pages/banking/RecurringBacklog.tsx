// Under the recurring rules: how many due entries the launches have still to post, with the
// button that posts them all at once (one write; all of them or none), a line that follows the
// write run by run, and its Undo on the page's undo bar.
import { useEffect, useState } from 'preact/hooks';
import { busyStatus, failedStatus, okStatus, StatusLine, type Status } from '../../app/widgets';
import type { BankAccount, RecurringRule } from '../../model/records';
import type { BankingApp } from './banking-app';
import {
  BACKLOG_BUTTON,
  BACKLOG_FAILED,
  BACKLOG_UNREAD,
  backlogPostedText,
  backlogPostingText,
  backlogText,
} from './backlog-text';

/** The line and its button, or only the status of the last post; counted again when the rules change. */
export function RecurringBacklog(props: {
  app: Pick<BankingApp, 'countRecurringBacklog' | 'postRecurringBacklog'>;
  account: BankAccount;
  rules: readonly RecurringRule[];
}) {
  const { app, account, rules } = props;
  const [due, setDue] = useState(0);
  const [status, setStatus] = useState<Status | null>(null);
  const [counted, setCounted] = useState(0);
  useEffect(() => {
    let shown = true;
    app.countRecurringBacklog(account.id).then(
      (n) => {
        if (!shown) return;
        setDue(n);
        // Entries due again (the posting undone, or a rule added) make "Posted …" stale.
        if (n > 0) setStatus((s) => (s?.kind === 'ok' ? null : s));
      },
      (failure) => shown && setStatus(failedStatus(BACKLOG_UNREAD, failure)),
    );
    return () => {
      shown = false;
    };
  }, [account.id, rules, counted]);
  useEffect(() => setStatus(null), [account.id]);

  const busy = status?.kind === 'busy';
  const post = async () => {
    setStatus(busyStatus(backlogPostingText(due)));
    try {
      const posted = await app.postRecurringBacklog(account.id, (written, total) => setStatus(busyStatus(backlogPostingText(total, written))));
      setStatus(okStatus(backlogPostedText(posted)));
    } catch (failure) {
      setStatus(failedStatus(BACKLOG_FAILED, failure));
    }
    setCounted((n) => n + 1);
  };
  const text = backlogText(due);
  if (text === null && status === null) return null;
  return (
    <div class="recurring-backlog">
      {text !== null && (
        <p class="small warn row">
          <span>{text}</span>
          <button type="button" class="btn small fix" disabled={busy} onClick={() => void post()}>
            {BACKLOG_BUTTON}
          </button>
        </p>
      )}
      <StatusLine status={status} />
    </div>
  );
}
