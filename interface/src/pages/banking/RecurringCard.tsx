// Recurring entries of the selected account: the rules with pause, resume and delete, and the
// form that adds one. Saving a rule posts every occurrence already due into the register.
import { useEffect, useRef, useState } from 'preact/hooks';
import { Card, failedStatus, MONEY, RemoveButton, SelectField, StatusLine, TextField, type Status } from '../../app/widgets';
import { utcToday } from '../../model/utc-today';
import type { BankAccount, EntryType, Frequency, RecurringRule } from '../../model/records';
import { AmountField } from './AmountField';
import type { BankingApp } from './banking-app';
import { ENTRY_TYPE_OPTIONS, ruleDetailText } from './banking-text';
import { RecurringBacklog } from './RecurringBacklog';
import { DateField } from './DateField';
import { ruleFromForm, type RuleForm } from './entry-forms';

const FREQUENCY_OPTIONS: [Frequency, string][] = [
  ['monthly', 'Monthly'],
  ['biweekly', 'Every 2 weeks'],
  ['weekly', 'Weekly'],
  ['yearly', 'Yearly'],
];

function RuleLine(props: { rule: RecurringRule; currency: string; busy: boolean; onToggle: () => void; onDelete: () => void }) {
  const { rule } = props;
  return (
    <div class="rule-line">
      <span class="rule-text">
        <strong>{rule.descr}</strong>
        {ruleDetailText(rule, props.currency)}
        {!rule.active && <span class="warn"> · paused</span>}
      </span>
      <button type="button" class="btn small" disabled={props.busy} onClick={props.onToggle}>
        {rule.active ? 'Pause' : 'Resume'}
      </button>
      <RemoveButton label="Delete rule (posted entries stay)" disabled={props.busy} onClick={props.onDelete} />
    </div>
  );
}

/** The Recurring card of the selected account. */
export function RecurringCard(props: {
  app: Pick<BankingApp, 'listRecurring' | 'upsertRecurring' | 'deleteRecurring' | 'countRecurringBacklog' | 'postRecurringBacklog'>;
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

  const add = () => {
    const outcome = ruleFromForm(form, account.id, utcToday(), crypto.randomUUID());
    setDateReason(outcome.kind === 'refuse' ? outcome.reason : null);
    if (outcome.kind !== 'write') return;
    void run('The rule was not saved: ', async () => {
      await app.upsertRecurring(outcome.record);
      edit({ descr: '', amountText: '' });
    });
  };

  return (
    <Card title="Recurring">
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
        />
      ))}
      <RecurringBacklog app={app} account={account} rules={rules} />
      <div class="row rule-form">
        <TextField label="Description" value={form.descr} onChange={(descr) => edit({ descr })} />
        <AmountField label={`Amount (${currency})`} rule={MONEY} text={form.amountText} onText={(amountText) => edit({ amountText })} />
        <SelectField label="Type" value={form.type} options={ENTRY_TYPE_OPTIONS} onChange={(type) => edit({ type: type as EntryType })} />
        <SelectField
          label="Repeats"
          value={form.frequency}
          options={FREQUENCY_OPTIONS}
          onChange={(frequency) => edit({ frequency: frequency as Frequency })}
        />
        <DateField label="First date" value={form.firstDate} onChange={(firstDate) => edit({ firstDate })} />
        <div class="fix">
          <button type="button" class="btn" disabled={busy} onClick={add}>
            + Add rule
          </button>
        </div>
      </div>
      {dateReason !== null && <p class="small bad">{dateReason}</p>}
      <StatusLine status={status} />
    </Card>
  );
}
