// One recurring rule: its line with Edit, Pause or Resume and delete, or, while edited, its
// fields with Save and Cancel.
import { useState } from 'preact/hooks';
import { RemoveButton } from '../../app/widgets';
import { utcToday } from '../../model/utc-today';
import type { RecurringRule } from '../../model/records';
import { ruleDetailText } from './banking-text';
import { editedRule, ruleFormOf, type RuleForm } from './entry-forms';
import { RuleFields } from './RuleFields';

export function RuleLine(props: {
  rule: RecurringRule;
  currency: string;
  busy: boolean;
  onToggle: () => void;
  onDelete: () => void;
  onSave: (rule: RecurringRule) => void;
}) {
  const { rule } = props;
  const [form, setForm] = useState<RuleForm | null>(null);
  const [reason, setReason] = useState<string | null>(null);

  if (form !== null) {
    const save = () => {
      const outcome = editedRule(rule, form, utcToday());
      setReason(outcome.kind === 'refuse' ? outcome.reason : null);
      if (outcome.kind !== 'write') return;
      setForm(null);
      props.onSave(outcome.record);
    };
    return (
      <div class="rule-line editing">
        <div
          class="row"
          onKeyDown={(event) => {
            if (event.key === 'Escape') setForm(null);
            else if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) save();
          }}
        >
          <RuleFields form={form} currency={props.currency} dateLabel="Next date" onEdit={(patch) => setForm({ ...form, ...patch })} />
          <div class="fix editor-buttons">
            <button type="button" class="btn primary small" disabled={props.busy} onClick={save}>
              Save
            </button>
            <button type="button" class="btn small" onClick={() => setForm(null)}>
              Cancel
            </button>
          </div>
        </div>
        {reason !== null && <p class="small bad">{reason}</p>}
      </div>
    );
  }
  return (
    <div class="rule-line">
      <span class="rule-text">
        <strong>{rule.descr}</strong>
        {ruleDetailText(rule, props.currency)}
        {!rule.active && <span class="warn"> · paused</span>}
      </span>
      <button type="button" class="btn small" disabled={props.busy} onClick={() => setForm(ruleFormOf(rule))}>
        Edit
      </button>
      <button type="button" class="btn small" disabled={props.busy} onClick={props.onToggle}>
        {rule.active ? 'Pause' : 'Resume'}
      </button>
      <RemoveButton label="Delete rule (posted entries stay)" disabled={props.busy} onClick={props.onDelete} />
    </div>
  );
}
