// The form fields every page uses: a muted caption above the control, inside one label.
import { useState } from 'preact/hooks';

/** Parses a number input's text; text that is not a number (an emptied field too) gives 0. */
export function parseNumberInput(text: string): number {
  const value = parseFloat(text);
  return Number.isFinite(value) ? value : 0;
}

/** A number input; a value that is not finite shows as 0. */
export function NumberField(props: {
  label: string;
  value: number;
  onChange: (value: number) => void;
  step?: number | string;
  min?: number;
}) {
  const shown = Number.isFinite(props.value) ? props.value : 0;
  // The typed text is kept while it still stands for the value, so that "1." or an emptied
  // field is not rewritten to "1" or "0" under the user's cursor; a new value from outside
  // replaces it.
  const [text, setText] = useState(String(shown));
  const display = parseNumberInput(text) === shown ? text : String(shown);
  return (
    <label class="field">
      <span>{props.label}</span>
      <input
        type="number"
        value={display}
        step={props.step}
        min={props.min}
        onInput={(event) => {
          const raw = event.currentTarget.value;
          setText(raw);
          props.onChange(parseNumberInput(raw));
        }}
      />
    </label>
  );
}

/** A text input; the handler receives the raw text. */
export function TextField(props: {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
}) {
  return (
    <label class="field">
      <span>{props.label}</span>
      <input
        type="text"
        value={props.value}
        placeholder={props.placeholder}
        onInput={(event) => props.onChange(event.currentTarget.value)}
      />
    </label>
  );
}

/** A drop-down of value and display-text pairs; the handler receives the chosen value. */
export function SelectField(props: {
  label: string;
  value: string;
  options: ReadonlyArray<readonly [value: string, text: string]>;
  onChange: (value: string) => void;
}) {
  return (
    <label class="field">
      <span>{props.label}</span>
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
