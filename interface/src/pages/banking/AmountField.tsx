// The amount inputs of the Banking page's forms. Unlike the shared NumberField, a form keeps the
// typed text itself, so it can start empty and be cleared after each entry; the text is checked
// against the same numeric rule, and text that fails it shows the rule's reason.
import { useId } from 'preact/hooks';
import { checkNumber, type NumberRule } from '../../app/widgets';

/** What the field reports for text the browser cannot read as a number (letters, "1e"). */
export const UNREADABLE = 'not a number';

/** A labelled number input holding text; `onEnter` runs on the Enter key. */
export function AmountField(props: {
  label: string;
  text: string;
  onText: (text: string) => void;
  rule: NumberRule;
  min?: number;
  onEnter?: () => void;
}) {
  const captionId = useId();
  const reasonId = useId();
  const check = props.text.trim() === '' ? null : checkNumber(props.text, props.rule);
  const reason = check !== null && !check.ok ? check.reason : null;
  const { onEnter } = props;
  // The field is named by its caption alone, not by the whole label with the reason in it.
  return (
    <label class="field">
      <span id={captionId}>{props.label}</span>
      <input
        type="number"
        step="0.01"
        min={props.min}
        // An unreadable text reads as empty in the input itself, so the user's typing stays.
        value={props.text === UNREADABLE ? '' : props.text}
        aria-labelledby={captionId}
        aria-invalid={reason !== null}
        aria-describedby={reason !== null ? reasonId : undefined}
        onInput={(event) => {
          const input = event.currentTarget;
          props.onText(input.validity?.badInput ? UNREADABLE : input.value);
        }}
        onKeyDown={onEnter && ((event) => event.key === 'Enter' && onEnter())}
      />
      {reason !== null && (
        <span class="field-reason" id={reasonId}>
          {reason}
        </span>
      )}
    </label>
  );
}
