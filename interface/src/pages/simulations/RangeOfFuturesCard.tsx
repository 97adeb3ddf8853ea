// The band where most futures landed, the typical path through it, and retirement, on axes of
// ages and money; the random futures and the replay of history each draw one.
import type { ComponentChildren } from 'preact';
import { Card, Chart, Note } from '../../app/widgets';
import type { SimulationResult } from '../../engine/monte-carlo';
import type { RunPlan } from './simulation-run';
import type { SimulationsApp } from './simulations-app';
import { RANGE_CHART_HEIGHT, RANGE_CHART_WIDTH, rangeChart } from './simulations-figures';
import { futureDollarsNote, rangeAxes } from './simulations-text';

/** A range chart: the 10th–90th percentile band, the median line and the retirement marker. */
export function RangeOfFuturesCard(props: {
  app: SimulationsApp;
  result: SimulationResult;
  plan: RunPlan;
  title: string;
  class: string;
  ariaLabel: string;
  children: ComponentChildren;
}) {
  const { app, result, plan } = props;
  const chart = rangeChart(result, app.data.doc.profile, app.rows.length);
  return (
    <Card title={props.title} class={`range-of-futures ${props.class}`}>
      <Chart
        width={RANGE_CHART_WIDTH}
        height={RANGE_CHART_HEIGHT}
        scale={chart.scale}
        band={{ upper: result.p90, lower: result.p10 }}
        lines={[{ values: result.p50, class: 'median' }]}
        marker={{ ...chart.marker, label: '' }}
        axes={rangeAxes(chart.scale, plan, result.p50.length)}
        ariaLabel={props.ariaLabel}
      />
      <Note>{props.children}</Note>
      <Note>{futureDollarsNote(plan, result.p50.length)}</Note>
    </Card>
  );
}
