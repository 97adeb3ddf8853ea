// The first tab: what the household owns, whether the plan holds, and the gap at retirement.
import type { TabId } from '../../app/tabs';
import { AccountsCard } from './AccountsCard';
import { FreshStartCard } from './FreshStartCard';
import { GoalsCard } from './GoalsCard';
import { HistoryCard } from './HistoryCard';
import { LaunchNotesCard } from './LaunchNotesCard';
import { LeftOutCard } from './LeftOutCard';
import type { OverviewApp } from './overview-app';
import { overviewFigures } from './overview-figures';
import { planHeading } from './overview-text';
import { OverviewTiles } from './OverviewTiles';
import { ProjectionCard } from './ProjectionCard';
import { RateWarningCard } from './RateWarningCard';
import './overview.css';

/** The Overview page; `navigate` switches the active tab. */
export function OverviewPage({ app, navigate }: { app: OverviewApp; navigate: (tab: TabId) => void }) {
  const figures = overviewFigures(app);
  return (
    <section>
      <h1 class="page-head">{planHeading(app.data.doc.profile)}</h1>
      <LaunchNotesCard notes={app.data.loadNotes} />
      <LeftOutCard app={app} />
      {figures.freshStart && <FreshStartCard app={app} />}
      {figures.missingRates.length > 0 && <RateWarningCard codes={figures.missingRates} />}
      <OverviewTiles app={app} figures={figures} navigate={navigate} />
      <ProjectionCard app={app} figures={figures} />
      <HistoryCard snapshots={app.data.snapshots} />
      <div class="grid2">
        <AccountsCard data={app.data} />
        <GoalsCard data={app.data} />
      </div>
    </section>
  );
}
