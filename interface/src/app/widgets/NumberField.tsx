// The numeric field every page uses. The typed text is checked against the field's rule; text
// that fails it is shown as invalid with a one-line reason, and nothing is stored, so the last
// valid value stays in the plan.
import { useId, useState } from 'preact/hooks';
import { checkNumber, type NumberRule } from './number-rules';

/** The text a stored value is shown as; a value that is not a number shows as an empty field. */
function textOf(value: number): string {
  return Number.isFinite(value) ? String(value) : '';
}

/** A number input whose handler receives only values inside `rule`. */
export function NumberField(props: {
  label: string;
  value: number;
  onChange: (value: number) => void;
  rule: NumberRule;
  step?: number | string;
}) {
  const captionId = useId();
  const reasonId = useId();
  // The typed text is kept while the value it was typed against is still the value shown, so
  // "1." or an emptied field is not rewritten under the user's cursor; a new value from
  // outside replaces it.
  const [typed, setTyped] = useState({ text: textOf(props.value), against: props.value });
  const text = Object.is(typed.against, props.value) ? typed.text : textOf(props.value);
  // A stored value outside the rule (an old database, a backup) shows as invalid too.
  const check = checkNumber(text, props.rule);
  // The field is named by its caption alone, not by the whole label with the reason in it.
  return (
    <label class="field">
      <span id={captionId}>{props.label}</span>
      <input
        type="number"
        value={text}
        step={props.step}
        aria-labelledby={captionId}
        aria-invalid={!check.ok}
        aria-describedby={check.ok ? undefined : reasonId}
        onInput={(event) => {
          const input = event.currentTarget;
          // Letters in a number input read as empty text; badInput still tells them apart.
          const raw = input.validity?.badInput ? 'not a number' : input.value;
          const next = checkNumber(raw, props.rule);
          setTyped({ text: input.value, against: next.ok ? next.value : props.value });
          if (next.ok && !Object.is(next.value, props.value)) props.onChange(next.value);
        }}
      />
      {!check.ok && (
        <span class="field-reason" id={reasonId}>
          {check.reason}
        </span>
      )}
    </label>
  );
}
