// Every page but the Overview lives in a chunk of its own: the first screen parses only the
// Overview's code, and the other pages are fetched once it has been drawn, one per idle moment,
// so switching tabs finds them already loaded.
import type { ComponentType } from 'preact';
import type { App } from '../app/app-data';
import type { TabId } from '../app/tabs';

/** The tabs whose pages load after the first screen. */
export type LaterTab = Exclude<TabId, 'overview'>;
export type PageComponent = ComponentType<{ app: App }>;

const IMPORTERS: Record<LaterTab, () => Promise<PageComponent>> = {
  banking: () => import('../pages/banking/BankingPage').then((m) => m.BankingPage),
  retirement: () => import('../pages/retirement/RetirementPage').then((m) => m.RetirementPage),
  portfolio: () => import('../pages/portfolio/PortfolioPage').then((m) => m.PortfolioPage),
  goals: () => import('../pages/goals/GoalsPage').then((m) => m.GoalsPage),
  plan: () => import('../pages/plan/PlanPage').then((m) => m.PlanPage),
  sims: () => import('../pages/simulations/SimulationsPage').then((m) => m.SimulationsPage),
  settings: () => import('../pages/settings/SettingsPage').then((m) => m.SettingsPage),
};

const loaded = new Map<LaterTab, PageComponent>();
const loading = new Map<LaterTab, Promise<PageComponent>>();

/** The page of `tab` if its chunk has arrived, so it can be drawn at once. */
export function loadedPage(tab: LaterTab): PageComponent | undefined {
  return loaded.get(tab);
}

/** Fetches the page of `tab` once; a failed fetch is tried again on the next call. */
export function loadPage(tab: LaterTab): Promise<PageComponent> {
  let pending = loading.get(tab);
  if (!pending) {
    pending = IMPORTERS[tab]().then(
      (page) => {
        loaded.set(tab, page);
        return page;
      },
      (failure: unknown) => {
        loading.delete(tab);
        throw failure;
      },
    );
    loading.set(tab, pending);
  }
  return pending;
}

/** Fetches every page, all at once (tests, which then switch tabs without waiting). */
export async function loadEveryPage(): Promise<void> {
  await Promise.all((Object.keys(IMPORTERS) as LaterTab[]).map(loadPage));
}

type IdleWindow = { requestIdleCallback?: (run: () => void, options?: { timeout: number }) => number };

// An idle moment comes within this long even on a busy page; without the browser's idle
// callbacks, each page waits this long after the one before.
const IDLE_WAIT_MS = 250;

function whenIdle(run: () => void): void {
  const idle = (globalThis as IdleWindow).requestIdleCallback;
  if (idle) idle(run, { timeout: IDLE_WAIT_MS });
  else setTimeout(run, IDLE_WAIT_MS);
}

/** Fetches the pages still missing one by one in idle moments, in the tab bar's order. */
export function prefetchPagesWhenIdle(): void {
  const missing = (Object.keys(IMPORTERS) as LaterTab[]).filter((tab) => !loaded.has(tab));
  const next = (): void => {
    const tab = missing.shift();
    if (!tab) return;
    // A page that fails here is fetched again, and its failure shown, when its tab is chosen.
    loadPage(tab).then(() => whenIdle(next), () => whenIdle(next));
  };
  whenIdle(next);
}
