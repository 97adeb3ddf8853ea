// The reconcile list: the entries still uncleared and those ticked off since the card opened,
// each a checkbox that clears or unclears it. The card draws the cleared balance and the
// difference to the statement right under it, following every tick.
import { useState } from 'preact/hooks';
import type { BankTransaction } from '../../model/records';
import { unclearedEntryText, unclearedPrompt } from './banking-text';

/** Entries drawn at first and added by each "Show more"; a register can hold thousands. */
const LIST_PAGE = 50;

/** The list of entries to tick off. */
export function ReconcileList(props: {
  entries: BankTransaction[];
  currency: string;
  onTick: (entry: BankTransaction, cleared: boolean) => void;
}) {
  const [shown, setShown] = useState(LIST_PAGE);
  const unclearedCount = props.entries.filter((entry) => !entry.cleared).length;
  return (
    <div class="uncleared">
      <p class="small muted">{unclearedPrompt(unclearedCount)}</p>
      <ul class="uncleared-list">
        {props.entries.slice(0, shown).map((entry) => (
          <li key={entry.id}>
            <label class="tick">
              <input type="checkbox" checked={entry.cleared} onChange={(event) => props.onTick(entry, event.currentTarget.checked)} />
              <span>{unclearedEntryText(entry, props.currency)}</span>
            </label>
          </li>
        ))}
      </ul>
      {props.entries.length > shown && (
        <button type="button" class="btn small show-more" onClick={() => setShown(shown + LIST_PAGE)}>
          Show more
        </button>
      )}
    </div>
  );
}
