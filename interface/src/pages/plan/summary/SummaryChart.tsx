// "Total assets by age": the projection's total as a line over the ages, with labelled axes and
// the retirement age marked, drawn by the shared chart. Figures are nominal (future) money.
import { Chart } from '../../../app/widgets';
import type { ProjectionRow } from '../../../engine/projection';
import { summaryChart } from './summary-chart';

const WIDTH = 420;
const HEIGHT = 170;

/** The chart, or nothing for a plan without projection rows. */
export function SummaryChart(props: { rows: readonly ProjectionRow[]; retirementAge: number }) {
  const chart = summaryChart(props.rows, props.retirementAge);
  if (!chart) return null;
  return (
    <section class="summary-section summary-chart">
      <h2>Total assets by age (future dollars)</h2>
      <Chart
        width={WIDTH}
        height={HEIGHT}
        scale={chart.scale}
        lines={[{ values: chart.totals, class: 'total' }]}
        marker={chart.marker}
        axes={chart.axes}
        ariaLabel="Total assets by age"
      />
    </section>
  );
}
