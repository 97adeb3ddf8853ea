// The projected savings line over the simulated 10th–90th percentile band, with the
// retirement year marked.
import { Card, Chart } from '../../app/widgets';
import type { OverviewApp } from './overview-app';
import { CHART_WIDTH, PROJECTION_HEIGHT, type OverviewFigures } from './overview-figures';
import { chartNote } from './overview-text';

/** "Where the money goes": projection, simulation band and retirement marker. */
export function ProjectionCard({ app, figures }: { app: Pick<OverviewApp, 'data' | 'rows' | 'quick'>; figures: OverviewFigures }) {
  const { rows, quick } = app;
  return (
    <Card title="Where the money goes" aside={chartNote(figures)}>
      <Chart
        width={CHART_WIDTH}
        height={PROJECTION_HEIGHT}
        scale={figures.chartScale}
        band={quick ? { upper: quick.p90, lower: quick.p10 } : undefined}
        lines={[{ values: rows.map((r) => r.total), class: 'projection-line' }]}
        marker={{ index: figures.retirementIndex, count: rows.length, label: `retire · ${figures.retirementYear}` }}
        ariaLabel="Projected savings by year"
      />
      <div class="chart-axis small muted">
        <span>age {app.data.doc.profile.age}</span>
        <span>age {figures.lastAge}</span>
      </div>
    </Card>
  );
}
