// The numeric field every page uses. The typed text is checked against the field's rule; text
// that fails it is shown as invalid with a one-line reason, and nothing is stored, so the last
// valid value stays in the plan. An optional field may also be emptied: empty text stands for
// "none" and is stored as null, so the field never shows a number that is not stored. Money is
// a text field that takes grouping and the home currency's decimal mark, and shows its value
// grouped again once the user leaves it.
import { useId, useState } from 'preact/hooks';
import { checkNumber, fieldText, type NumberCheck, type NumberRule } from './number-rules';

interface SharedProps {
  label: string;
  rule: NumberRule;
  step?: number | string;
  /** The caption is for screen readers only (a column heading names the field on screen). */
  hideCaption?: boolean;
}

/** A field that always holds a number. */
interface RequiredProps extends SharedProps {
  optional?: false;
  value: number;
  onChange: (value: number) => void;
}

/** A field that may hold no number: null shows as empty text under `placeholder`. */
interface OptionalProps extends SharedProps {
  optional: true;
  placeholder: string;
  value: number | null;
  onChange: (value: number | null) => void;
}

type Reading = NumberCheck | { ok: true; value: null };

/** The text a stored value is shown as; null and a value that is not a number show as an empty field. */
function textOf(value: number | null, rule: NumberRule): string {
  return value !== null && Number.isFinite(value) ? fieldText(value, rule) : '';
}

/** A number input whose handler receives only values inside `rule` (and null, when optional). */
export function NumberField(props: RequiredProps | OptionalProps) {
  const captionId = useId();
  const reasonId = useId();
  const read = (text: string): Reading => (props.optional && text.trim() === '' ? { ok: true, value: null } : checkNumber(text, props.rule));
  // The typed text is kept while the value it was typed against is still the value shown, so
  // "1." or an emptied field is not rewritten under the user's cursor; a new value from
  // outside replaces it.
  const [typed, setTyped] = useState({ text: textOf(props.value, props.rule), against: props.value });
  const text = Object.is(typed.against, props.value) ? typed.text : textOf(props.value, props.rule);
  const money = props.rule.money === true;
  // A stored value outside the rule (an old database, a backup) shows as invalid too.
  const check = read(text);
  const report = (value: number | null) => {
    if (props.optional) props.onChange(value);
    else if (value !== null) props.onChange(value);
  };
  // The field is named by its caption alone, not by the whole label with the reason in it.
  return (
    <label class="field">
      <span id={captionId} class={props.hideCaption ? 'sr-only' : undefined}>
        {props.label}
      </span>
      <input
        {...(money ? { type: 'text', inputMode: 'decimal' } : { type: 'number' })}
        value={text}
        step={props.step}
        placeholder={props.optional ? props.placeholder : undefined}
        aria-labelledby={captionId}
        aria-invalid={!check.ok}
        aria-describedby={check.ok ? undefined : reasonId}
        onInput={(event) => {
          const input = event.currentTarget;
          // Letters in a number input read as empty text; badInput still tells them apart.
          const raw = input.validity?.badInput ? 'not a number' : input.value;
          const next = read(raw);
          setTyped({ text: input.value, against: next.ok ? next.value : props.value });
          if (next.ok && !Object.is(next.value, props.value)) report(next.value);
        }}
        // On leaving, an accepted text shows the value as stored: money grouped, a year typed 2031.5 as 2032.
        onBlur={() => {
          if (check.ok) setTyped({ text: textOf(props.value, props.rule), against: props.value });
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
