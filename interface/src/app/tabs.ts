// The eight tabs, in the order the tab bar shows them.

export const TABS = [
  ['overview', 'Overview'],
  ['banking', 'Banking'],
  ['retirement', 'Retirement'],
  ['portfolio', 'Portfolio'],
  ['goals', 'Goals'],
  ['plan', 'Plan'],
  ['sims', 'Simulations'],
  ['settings', 'Settings'],
] as const;

export type TabId = (typeof TABS)[number][0];

/** The tab a key moves to from `current` (arrows wrap around), or null for any other key. */
export function tabAfterKey(current: TabId, key: string): TabId | null {
  const at = TABS.findIndex(([id]) => id === current);
  const count = TABS.length;
  const moves = new Map([['ArrowRight', at + 1], ['ArrowLeft', at - 1 + count], ['Home', 0], ['End', count - 1]]);
  const index = moves.get(key);
  return index === undefined ? null : TABS[index % count]![0];
}

/** A tab's label. */
export function tabLabel(tab: TabId): string {
  return TABS.find(([id]) => id === tab)![1];
}

/** Pages whose own heading is the page's level-one heading; the frame names the others. */
export const OWN_HEADING: ReadonlySet<TabId> = new Set<TabId>(['overview']);
