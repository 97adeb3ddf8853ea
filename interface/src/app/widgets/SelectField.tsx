// A drop-down field: a muted caption above the control, inside one label.

/** A drop-down of value and display-text pairs; the handler receives the chosen value. */
export function SelectField(props: {
  label: string;
  value: string;
  options: ReadonlyArray<readonly [value: string, text: string]>;
  onChange: (value: string) => void;
  /** The caption is for screen readers only (a column heading names the field on screen). */
  hideCaption?: boolean;
}) {
  return (
    <label class="field">
      <span class={props.hideCaption ? 'sr-only' : undefined}>{props.label}</span>
      <select value={props.value} onChange={(event) => props.onChange(event.currentTarget.value)}>
        {props.options.map(([value, text]) => (
          <option key={value} value={value}>
            {text}
          </option>
        ))}
      </select>
    </label>
  );
}
