// Recurring entries of the selected account: the rules with pause, resume and delete, and the
// form that adds one. Saving a rule posts every occurrence already due into the register.
import { useEffect, useRef, useState } from 'preact/hooks';
import { Card, failedStatus, StatusLine, type Status } from '../../app/widgets';
import { utcToday } from '../../model/utc-today';
import type { BankAccount, RecurringRule } from '../../model/records';
import type { BankingApp } from './banking-app';
import { RecurringBacklog } from './RecurringBacklog';
import { ruleFromForm, type RuleForm } from './entry-forms';
import { useCardFold } from './card-folds';
import { RuleFields } from './RuleFields';
import { RuleLine } from './RuleLine';

/** The Recurring card of the selected account. */
export function RecurringCard(props: {
  app: Pick<BankingApp, 'listRecurring' | 'upsertRecurring' | 'deleteRecurring' | 'countRecurringBacklog' | 'postRecurringBacklog' | 'undoable'>;
  account: BankAccount;
  currency: string;
}) {
  const { app, account, currency } = props;
  const [rules, setRules] = useState<RecurringRule[]>([]);
  const [form, setForm] = useState<RuleForm>(() => ({
    descr: '',
    amountText: '',
    type: 'debit',
    frequency: 'monthly',
    firstDate: utcToday(),
  }));
  const [dateReason, setDateReason] = useState<string | null>(null);
  // One change at a time: a second click while a rule is being saved cannot save it twice.
  const [busy, setBusy] = useState(false);
  const running = useRef(false);
  const [status, setStatus] = useState<Status | null>(null);
  const shownAccount = useRef(account.id);
  shownAccount.current = account.id;
  const edit = (patch: Partial<RuleForm>) => setForm((f) => ({ ...f, ...patch }));

  const reload = async (accountId: string) => {
    try {
      const list = await app.listRecurring(accountId);
      // A late answer about an account no longer shown is dropped.
      if (accountId === shownAccount.current) setRules(list);
    } catch (failure) {
      setStatus(failedStatus('The recurring rules could not be read: ', failure));
    }
  };
  useEffect(() => {
    setRules([]);
    setStatus(null);
    void reload(account.id);
  }, [account.id]);
  // An undone deletion puts a rule back: the list follows every change of what Undo offers.
  const undoable = app.undoable;
  useEffect(() => {
    void reload(account.id);
  }, [undoable]);

  const run = async (prefix: string, change: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    setStatus(null);
    try {
      await change();
    } catch (failure) {
      setStatus(failedStatus(prefix, failure));
    } finally {
      await reload(account.id);
      running.current = false;
      setBusy(false);
    }
  };

  // Enter in any field of the form adds the rule, as the button does.
  const add = (event: Event) => {
    event.preventDefault();
    const outcome = ruleFromForm(form, account.id, utcToday(), crypto.randomUUID());
    setDateReason(outcome.kind === 'refuse' ? outcome.reason : null);
    if (outcome.kind !== 'write') return;
    void run('The rule was not saved: ', async () => {
      await app.upsertRecurring(outcome.record);
      edit({ descr: '', amountText: '' });
    });
  };

  const fold = useCardFold('recurring');
  return (
    <Card title="Recurring" fold={fold}>
      <p class="small muted lead">
        Rent, paycheck, subscriptions — posted into the register automatically when due, uncleared until the bank
        confirms them. If you also import statements here, clear or delete the expectation when the real entry arrives
        so nothing counts twice.
      </p>
      {rules.map((rule) => (
        <RuleLine
          key={rule.id}
          rule={rule}
          currency={currency}
          busy={busy}
          onToggle={() => run('The rule was not saved: ', () => app.upsertRecurring({ ...rule, active: !rule.active }))}
          onDelete={() => run('The rule was not deleted: ', () => app.deleteRecurring(rule.id, account.id))}
          onSave={(edited) => run('The rule was not saved: ', () => app.upsertRecurring(edited))}
        />
      ))}
      <RecurringBacklog app={app} account={account} rules={rules} />
      <form class="row rule-form" noValidate onSubmit={add}>
        <RuleFields form={form} currency={currency} dateLabel="First date" onEdit={edit} />
        <div class="fix">
          <button type="submit" class="btn" disabled={busy}>
            + Add rule
          </button>
        </div>
      </form>
      {dateReason !== null && <p class="small bad">{dateReason}</p>}
      <StatusLine status={status} />
    </Card>
  );
}
