// "Total assets by age": the projection's total as a line over the ages, with labelled axes and
// the retirement age marked. Figures are nominal (future) money.
import type { ProjectionRow } from '../../../engine/projection';
import { ageTicks, CHART, chartScale, compactMoney, moneyTicks } from './summary-chart';

/** The chart, or nothing for a plan without projection rows. */
export function SummaryChart(props: { rows: readonly ProjectionRow[]; retirementAge: number; currency: string }) {
  const { rows, retirementAge, currency } = props;
  if (rows.length === 0) return null;
  const first = rows[0]!.age;
  const last = rows[rows.length - 1]!.age;
  let largest = 0;
  for (const row of rows) if (row.total > largest) largest = row.total;
  const ticks = moneyTicks(largest);
  const { x, y } = chartScale(ticks[ticks.length - 1]!, first, last);
  const path = rows.map((row, i) => `${i === 0 ? 'M' : 'L'}${x(row.age).toFixed(1)},${y(row.total).toFixed(1)}`).join(' ');
  const baseline = y(0);
  return (
    <section class="summary-section">
      <h2>Total assets by age (future dollars)</h2>
      <svg class="summary-chart" viewBox={`0 0 ${CHART.width} ${CHART.height}`} role="img" aria-label="Total assets by age">
        {ticks.map((tick) => (
          <g key={tick}>
            <line class="grid" x1={CHART.left} x2={CHART.width} y1={y(tick)} y2={y(tick)} />
            <text class="axis" x={CHART.left - 6} y={y(tick) + 3} text-anchor="end">
              {compactMoney(tick, currency)}
            </text>
          </g>
        ))}
        {ageTicks(first, last).map((age) => (
          <text key={age} class="axis" x={x(age)} y={CHART.height - 3} text-anchor={age === first ? 'start' : age === last ? 'end' : 'middle'}>
            {age === first ? `age ${age}` : age}
          </text>
        ))}
        <line class="axis-line" x1={CHART.left} x2={CHART.width} y1={baseline} y2={baseline} />
        {retirementAge > first && retirementAge < last && (
          <line class="retire" x1={x(retirementAge)} x2={x(retirementAge)} y1={CHART.top} y2={baseline} />
        )}
        <path class="total" d={path} />
      </svg>
    </section>
  );
}
