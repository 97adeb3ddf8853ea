// The amount inputs of the Banking page's forms. Unlike the shared NumberField, a form keeps the
// typed text itself, so it can start empty and be cleared after each entry; the text is read by
// the same money rule ("2,450.00", "98,000", the home currency's decimal mark), and text that
// fails it shows the rule's reason.
import { useId } from 'preact/hooks';
import type { TargetedKeyboardEvent } from 'preact';
import { checkNumber, type NumberRule } from '../../app/widgets';

/** A labelled amount input holding text; `onEnter` runs on the Enter key. */
export function AmountField(props: {
  label: string;
  text: string;
  onText: (text: string) => void;
  rule: NumberRule;
  onEnter?: () => void;
  onKeyDown?: (event: TargetedKeyboardEvent<HTMLInputElement>) => void;
  hideCaption?: boolean;
}) {
  const captionId = useId();
  const reasonId = useId();
  const check = props.text.trim() === '' ? null : checkNumber(props.text, props.rule);
  const reason = check !== null && !check.ok ? check.reason : null;
  const { onEnter, onKeyDown } = props;
  // The field is named by its caption alone, not by the whole label with the reason in it.
  return (
    <label class="field">
      <span id={captionId} class={props.hideCaption ? 'sr-only' : undefined}>
        {props.label}
      </span>
      <input
        type="text"
        inputMode="decimal"
        value={props.text}
        aria-labelledby={captionId}
        aria-invalid={reason !== null}
        aria-describedby={reason !== null ? reasonId : undefined}
        onInput={(event) => props.onText(event.currentTarget.value)}
        onKeyDown={(event) => {
          onKeyDown?.(event);
          if (onEnter && event.key === 'Enter') onEnter();
        }}
      />
      {reason !== null && (
        <span class="field-reason" id={reasonId}>
          {reason}
        </span>
      )}
    </label>
  );
}
