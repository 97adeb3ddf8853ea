// The root view: the opening screen, the error screen, or the frame around the active page.
import { useEffect, useState } from 'preact/hooks';
import { OverviewPage } from '../pages/overview/OverviewPage';
import type { App } from '../app/app-data';
import type { AppState } from '../app/app-state';
import { Header } from '../app/Header';
import { OpeningScreen } from '../app/OpeningScreen';
import { TAB_PANEL_ID, TabBar, tabButtonId } from '../app/TabBar';
import { OWN_HEADING, tabLabel, type TabId } from '../app/tabs';
import { type LaterTab, loadedPage, loadPage, prefetchPagesWhenIdle } from './page-modules';

export const PAGE_LOAD_FAILED_MESSAGE = 'This page could not be loaded — details in the console. Restart Tallowmere to try again.';

/** A page from its own chunk: drawn at once when fetched already, else as soon as it arrives. */
function LaterPage({ tab, app }: { tab: LaterTab; app: App }) {
  const [, setArrived] = useState(0);
  const [failed, setFailed] = useState<LaterTab | null>(null);
  const Page = loadedPage(tab);
  useEffect(() => {
    if (Page) return undefined;
    let current = true;
    loadPage(tab).then(
      () => current && setArrived((n) => n + 1),
      (failure: unknown) => {
        console.error(`[tallowmere] could not load the ${tab} page:`, failure);
        if (current) setFailed(tab);
      },
    );
    return () => {
      current = false;
    };
  }, [tab, Page]);
  if (Page) return <Page app={app} />;
  return failed === tab ? <div class="card error" role="alert">{PAGE_LOAD_FAILED_MESSAGE}</div> : null;
}

/** Only the active page exists; leaving a tab discards its page's local state. */
function ActivePage({ tab, app, navigate }: { tab: TabId; app: App; navigate: (tab: TabId) => void }) {
  switch (tab) {
    case 'overview':
      return <OverviewPage app={app} navigate={navigate} />;
    default:
      return <LaterPage tab={tab} app={app} />;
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
  const drawn = app !== undefined && app !== null;
  // Effects run after the frame is drawn: the other pages are fetched only once the first
  // screen is up.
  useEffect(() => {
    if (drawn) prefetchPagesWhenIdle();
  }, [drawn]);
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
