// The date inputs of the Banking page, limited to four-digit years.
import { DATE_MAX, DATE_MIN } from './date-rule';

/** A labelled date input; the handler receives the input's text (empty while incomplete). */
export function DateField(props: { label: string; value: string; onChange: (text: string) => void }) {
  return (
    <label class="field fix">
      <span>{props.label}</span>
      <input
        type="date"
        min={DATE_MIN}
        max={DATE_MAX}
        value={props.value}
        onInput={(event) => props.onChange(event.currentTarget.value)}
      />
    </label>
  );
}
