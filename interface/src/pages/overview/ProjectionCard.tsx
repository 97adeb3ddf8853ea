// The projected savings line over the simulated 10th–90th percentile band, with the
// retirement year marked.
import { bandPath, linePath } from '../../engine/chart-paths';
import type { App } from '../../app/app-data';
import { CHART_WIDTH, markerLabelX, markerX, PROJECTION_HEIGHT, type OverviewFigures } from './overview-figures';

function chartNote(app: App, figures: OverviewFigures): string {
  if (!figures.spendingSet) return 'add retirement spending to make this chart mean something';
  if (figures.firstShort) return `money runs out ~age ${figures.firstShort.age}`;
  return `lasts past age ${app.data.doc.assumptions.horizonAge}`;
}

/** "Where the money goes": projection, simulation band and retirement marker. */
export function ProjectionCard({ app, figures }: { app: App; figures: OverviewFigures }) {
  const { rows, quick } = app;
  const { profile, assumptions } = app.data.doc;
  const scale = figures.chartScale;
  const x = markerX(figures.retirementIndex, rows.length);
  return (
    <section class="card">
      <div class="card-head">
        <h2>Where the money goes</h2>
        <span class="small muted">{chartNote(app, figures)}</span>
      </div>
      <svg class="chart" viewBox={`0 0 ${CHART_WIDTH} ${PROJECTION_HEIGHT}`} role="img" aria-label="Projected savings by year">
        {quick && (
          <path
            class="band-area"
            d={bandPath(quick.p90, quick.p10, CHART_WIDTH, PROJECTION_HEIGHT, scale)}
            fill="var(--accent)"
            fill-opacity="0.13"
            stroke="none"
          />
        )}
        <path
          class="projection-line"
          d={linePath(rows.map((r) => r.total), CHART_WIDTH, PROJECTION_HEIGHT, scale)}
          fill="none"
          stroke="var(--ink)"
          stroke-width="2.2"
          stroke-linejoin="round"
        />
        <line x1={x} x2={x} y1={10} y2={162} stroke="var(--accent)" stroke-width="1.4" stroke-dasharray="4 4" />
        <text x={markerLabelX(x)} y={22} font-size="12" fill="var(--muted)">
          retire · {figures.retirementYear}
        </text>
      </svg>
      <div class="chart-axis small muted">
        <span>age {profile.age}</span>
        <span>age {assumptions.horizonAge}</span>
      </div>
    </section>
  );
}
