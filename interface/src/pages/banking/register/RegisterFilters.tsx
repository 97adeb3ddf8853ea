// The register's search and filters: words or an amount, a date range, cleared or not, and the
// order; beside them the count and signed sum of what is shown.
import { SelectField } from '../../../app/widgets';
import { DateField } from '../DateField';
import type { ClearedFilter, RegisterOrder, RegisterView } from './register-view';

const CLEARED_OPTIONS: ReadonlyArray<readonly [ClearedFilter, string]> = [
  ['all', 'All entries'],
  ['uncleared', 'Uncleared'],
  ['cleared', 'Cleared'],
];

const ORDER_OPTIONS: ReadonlyArray<readonly [RegisterOrder, string]> = [
  ['newest', 'Date, newest first'],
  ['oldest', 'Date, oldest first'],
  ['description', 'Description, A to Z'],
  ['largest', 'Amount, largest first'],
  ['smallest', 'Amount, smallest first'],
];

export function RegisterFilters(props: { view: RegisterView; summary: string; onChange: (change: Partial<RegisterView>) => void }) {
  const { view, onChange } = props;
  return (
    <div class="register-filters">
      <div class="row">
        <label class="field search-field">
          <span>Search</span>
          <input
            type="search"
            value={view.search}
            placeholder="Description, memo or amount"
            onInput={(event) => onChange({ search: event.currentTarget.value })}
          />
        </label>
        <DateField label="From" value={view.from} onChange={(from) => onChange({ from })} />
        <DateField label="To" value={view.to} onChange={(to) => onChange({ to })} />
        <SelectField label="Show" value={view.cleared} options={CLEARED_OPTIONS} onChange={(cleared) => onChange({ cleared: cleared as ClearedFilter })} />
        <SelectField label="Order" value={view.order} options={ORDER_OPTIONS} onChange={(order) => onChange({ order: order as RegisterOrder })} />
      </div>
      <p class="small muted register-summary" aria-live="polite">
        {props.summary}
      </p>
    </div>
  );
}
