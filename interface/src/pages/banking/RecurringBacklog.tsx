// Under the recurring rules: how many due entries the launches have still to post, with the
// button that posts them all at once (one write; all of them or none).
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
      (n) => shown && setDue(n),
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
      setStatus(okStatus(backlogPostedText(await app.postRecurringBacklog(account.id))));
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
