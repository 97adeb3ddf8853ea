// The other income, typed the way people write amounts ("1,500", "1.234,56"). A text field
// rather than a number input, since a number input refuses thousands separators.
import { useId, useState } from 'preact/hooks';
import { amountOrZero } from '../../engine/amount';
import { readOtherIncome } from './retirement-figures';

/** A text field holding a monthly amount; its handler receives only amounts in the money range. */
export function OtherIncomeField(props: { label: string; value: number; onChange: (value: number) => void }) {
  const reasonId = useId();
  const value = amountOrZero(props.value);
  // The typed text stays while it still stands for the stored value, so "1," is not rewritten
  // to "1" under the cursor; a new value from elsewhere replaces it.
  const [typed, setTyped] = useState({ text: String(value), against: value });
  const text = Object.is(typed.against, value) ? typed.text : String(value);
  const check = readOtherIncome(text);
  // The reason sits outside the label, so that it is not part of the field's name.
  return (
    <div class="field">
      <label>
        <span>{props.label}</span>
        <input
          type="text"
          inputMode="decimal"
          value={text}
          aria-invalid={!check.ok}
          aria-describedby={check.ok ? undefined : reasonId}
          onInput={(event) => {
            const raw = event.currentTarget.value;
            const next = readOtherIncome(raw);
            setTyped({ text: raw, against: next.ok ? next.value : value });
            if (next.ok && !Object.is(next.value, value)) props.onChange(next.value);
          }}
        />
      </label>
      {!check.ok && (
        <span class="field-reason" id={reasonId}>
          {check.reason}
        </span>
      )}
    </div>
  );
}
