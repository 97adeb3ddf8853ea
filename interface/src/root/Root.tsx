// The root view: the opening screen, the error screen, or the frame around the active page.
import { useEffect, useState } from 'preact/hooks';
import { BankingPage } from '../pages/banking/BankingPage';
import { GoalsPage } from '../pages/goals/GoalsPage';
import { OverviewPage } from '../pages/overview/OverviewPage';
import { PlanPage } from '../pages/plan/PlanPage';
import { PortfolioPage } from '../pages/portfolio/PortfolioPage';
import { RetirementPage } from '../pages/retirement/RetirementPage';
import { SettingsPage } from '../pages/settings/SettingsPage';
import { SimulationsPage } from '../pages/simulations/SimulationsPage';
import type { App } from '../app/app-data';
import type { AppState } from '../app/app-state';
import { Header } from '../app/Header';
import { OpeningScreen } from '../app/OpeningScreen';
import { TAB_PANEL_ID, TabBar, tabButtonId } from '../app/TabBar';
import { OWN_HEADING, tabLabel, type TabId } from '../app/tabs';

/** Only the active page exists; leaving a tab discards its page's local state. */
function ActivePage({ tab, app, navigate }: { tab: TabId; app: App; navigate: (tab: TabId) => void }) {
  switch (tab) {
    case 'overview':
      return <OverviewPage app={app} navigate={navigate} />;
    case 'banking':
      return <BankingPage app={app} />;
    case 'retirement':
      return <RetirementPage app={app} />;
    case 'portfolio':
      return <PortfolioPage app={app} />;
    case 'goals':
      return <GoalsPage app={app} />;
    case 'plan':
      return <PlanPage app={app} />;
    case 'sims':
      return <SimulationsPage app={app} />;
    case 'settings':
      return <SettingsPage app={app} />;
    default:
      return tab satisfies never;
  }
}

/**
 * Draws whatever the state holds and redraws on every change. Before a backend exists there
 * is no state, only the opening screen or the reason the start failed.
 */
export function Root({ state, startError = null }: { state: AppState | null; startError?: unknown }) {
  const [, setVersion] = useState(0);
  const [tab, setTab] = useState<TabId>('overview');
  useEffect(() => {
    if (!state) return undefined;
    const stop = state.subscribe(() => setVersion((v) => v + 1));
    // Effects run after the first frame; a load that failed (or finished) before then told no
    // one, and the opening screen would stay up for good. Draw once more to catch up.
    setVersion((v) => v + 1);
    return stop;
  }, [state]);

  const app = state?.app;
  if (!state || !app) return <OpeningScreen failure={state ? state.openFailure : startError} />;
  return (
    <>
      <Header native={app.native} />
      <main class="wrap">
        {state.error !== null && <div class="card error" role="alert">{state.error}</div>}
        <TabBar active={tab} onSelect={setTab} />
        <div role="tabpanel" id={TAB_PANEL_ID} aria-labelledby={tabButtonId(tab)}>
          {!OWN_HEADING.has(tab) && <h1 class="sr-only">{tabLabel(tab)}</h1>}
          <ActivePage tab={tab} app={app} navigate={setTab} />
        </div>
      </main>
    </>
  );
}
