// The row of tab buttons; the active one is marked "on".
import { TABS, type TabId } from './tabs';

/** Switches the active page; the choice lives only as long as the window. */
export function TabBar({ active, onSelect }: { active: TabId; onSelect: (tab: TabId) => void }) {
  return (
    <nav class="tabs" role="tablist">
      {TABS.map(([id, label]) => (
        <button
          key={id}
          type="button"
          role="tab"
          aria-selected={id === active}
          class={id === active ? 'on' : undefined}
          onClick={() => onSelect(id)}
        >
          {label}
        </button>
      ))}
    </nav>
  );
}
