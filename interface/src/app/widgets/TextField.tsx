// A text field: a muted caption above the input, inside one label.

/** A text input; the handler receives the raw text. */
export function TextField(props: {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  /** The caption is for screen readers only (a column heading names the field on screen). */
  hideCaption?: boolean;
}) {
  return (
    <label class="field">
      <span class={props.hideCaption ? 'sr-only' : undefined}>{props.label}</span>
      <input
        type="text"
        value={props.value}
        placeholder={props.placeholder}
        onInput={(event) => props.onChange(event.currentTarget.value)}
      />
    </label>
  );
}
