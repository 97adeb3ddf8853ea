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
