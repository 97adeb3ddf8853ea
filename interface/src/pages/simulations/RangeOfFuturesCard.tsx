// The band where most simulated futures landed, the typical path through it, and retirement.
import { Card, Chart, Note } from '../../app/widgets';
import type { SimulationResult } from '../../engine/monte-carlo';
import type { SimulationsApp } from './simulations-app';
import { RANGE_CHART_HEIGHT, RANGE_CHART_WIDTH, rangeChart } from './simulations-figures';

/** "The range of futures": the 10th–90th percentile band, the median line and the retirement marker. */
export function RangeOfFuturesCard({ app, result }: { app: SimulationsApp; result: SimulationResult }) {
  const chart = rangeChart(result, app.data.doc.profile, app.rows.length);
  return (
    <Card title="The range of futures" class="range-of-futures">
      <Chart
        width={RANGE_CHART_WIDTH}
        height={RANGE_CHART_HEIGHT}
        scale={chart.scale}
        band={{ upper: result.p90, lower: result.p10 }}
        lines={[{ values: result.p50, class: 'median' }]}
        marker={{ ...chart.marker, label: '' }}
        ariaLabel="Simulated savings by year: the 10th to 90th percentile band and the median"
      />
      <Note>
        The shaded band is where 8 out of 10 simulated futures landed; the dark line is the typical path. The dashed
        line marks retirement. None of this is luck you did or didn't have — it's the range of market returns nobody
        controls.
      </Note>
    </Card>
  );
}
