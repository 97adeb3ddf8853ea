// The row of tabs, a tab list in the usual keyboard pattern: the selected tab is the one stop
// in the Tab order, and Left/Right (wrapping), Home and End move to a tab and open it.
import { useRef } from 'preact/hooks';
import { tabAfterKey, TABS, type TabId } from './tabs';

/** The id of the element holding the active page, which the selected tab controls. */
export const TAB_PANEL_ID = 'tab-panel';

/** The id of a tab's button, which names the page's panel. */
export const tabButtonId = (tab: TabId) => `tab-${tab}`;

/** Switches the active page; the choice lives only as long as the window. */
export function TabBar({ active, onSelect }: { active: TabId; onSelect: (tab: TabId) => void }) {
  const bar = useRef<HTMLDivElement>(null);
  const onKeyDown = (event: KeyboardEvent) => {
    const next = tabAfterKey(active, event.key);
    if (next === null) return;
    event.preventDefault();
    onSelect(next);
    bar.current?.querySelector<HTMLButtonElement>(`#${tabButtonId(next)}`)?.focus();
  };
  return (
    <div class="tabs" role="tablist" aria-label="Pages" ref={bar} onKeyDown={onKeyDown}>
      {TABS.map(([id, label]) => (
        <button
          key={id}
          id={tabButtonId(id)}
          type="button"
          role="tab"
          aria-selected={id === active}
          aria-controls={id === active ? TAB_PANEL_ID : undefined}
          tabIndex={id === active ? 0 : -1}
          class={id === active ? 'on' : undefined}
          onClick={() => onSelect(id)}
        >
          {label}
        </button>
      ))}
    </div>
  );
}
