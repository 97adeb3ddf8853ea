// The first tab: what the household owns, whether the plan holds, and the gap at retirement.
import { useState } from 'preact/hooks';
import { formatHomeMoney } from '../../engine/money-format';
import type { App } from '../../app/app-data';
import { loadSampleHousehold } from '../../app/load-sample-household';
import type { TabId } from '../../app/tabs';
import { HistoryCard } from './HistoryCard';
import { HoldingsCards } from './HoldingsCards';
import {
  gapText,
  overviewFigures,
  planHeading,
  readinessText,
  registerAccountsText,
  stockGainText,
} from './overview-figures';
import { ProjectionCard } from './ProjectionCard';
import { Tile } from './Tile';

function FreshStartCard({ app }: { app: App }) {
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const loadSample = async () => {
    setBusy(true);
    setFailure(null);
    try {
      await app.importBackup(await loadSampleHousehold());
    } catch (error) {
      setFailure(error instanceof Error ? error.message : String(error));
      setBusy(false);
    }
  };
  return (
    <section class="card accent spread">
      <div>
        <div class="bold">Starting fresh?</div>
        <div class="small muted">
          Fill in your numbers as you go — or load the sample plan to see how everything works first. Reset it anytime
          in Settings.
        </div>
        {failure !== null && <div class="small bad">{failure}</div>}
      </div>
      <button type="button" class="btn primary" disabled={busy} onClick={loadSample}>
        Load sample data
      </button>
    </section>
  );
}

function RateWarning({ codes }: { codes: string[] }) {
  return (
    <section class="card warn-card small">
      <strong>Exchange rate needed:</strong> you have amounts in {codes.join(', ')} but no rate set — totals below count
      them 1:1, which is almost certainly wrong. Set the rate in Settings → Exchange rates.
    </section>
  );
}

/** The Overview page; `navigate` switches the active tab. */
export function OverviewPage({ app, navigate }: { app: App; navigate: (tab: TabId) => void }) {
  const { doc } = app.data;
  const figures = overviewFigures(app);
  const readiness = readinessText(figures.spendingSet, figures.success, doc.assumptions.horizonAge);
  const gap = gapText(figures.spendingSet, figures.gap, doc.profile.retirementAge);
  return (
    <section>
      <h1 class="page-head">{planHeading(doc.profile)}</h1>
      {figures.freshStart && <FreshStartCard app={app} />}
      {figures.missingRates.length > 0 && <RateWarning codes={figures.missingRates} />}
      <div class="tiles">
        <Tile
          caption="Net worth"
          value={formatHomeMoney(figures.retirementSavings + figures.bankTotal + figures.stockValue)}
          sub="everything, today"
        />
        <Tile caption="Readiness" value={readiness.value} sub={readiness.sub} tone={readiness.tone} />
        <Tile caption="Your gap" value={gap.value} sub={gap.sub} tone={gap.tone} />
        <Tile
          caption="Retirement savings"
          value={formatHomeMoney(figures.retirementSavings)}
          sub={`retiring ${figures.retirementYear} · age ${doc.profile.retirementAge}`}
          onOpen={() => navigate('retirement')}
          openLabel="Open the Retirement tab"
        />
        <Tile
          caption="Bank accounts"
          value={formatHomeMoney(figures.bankTotal)}
          sub={registerAccountsText(app.data.bankAccounts.length)}
          onOpen={() => navigate('banking')}
          openLabel="Open the Banking tab"
        />
        <Tile
          caption="Stocks"
          value={formatHomeMoney(figures.stockValue)}
          sub={stockGainText(figures.stockGain, figures.stockGainPct)}
          subTone={figures.stockGain >= 0 ? 'good' : 'bad'}
          onOpen={() => navigate('portfolio')}
          openLabel="Open the Portfolio tab"
        />
      </div>
      <ProjectionCard app={app} figures={figures} />
      <HistoryCard snapshots={app.data.snapshots} />
      <HoldingsCards data={app.data} />
    </section>
  );
}
