// The printed summary's chart of total assets by age: its scale, its axes (round money steps up
// the side, ages with their years along the bottom) and the retirement mark. Future dollars.
import type { ChartAxes, ChartMarker } from '../../../app/widgets';
import { ageTicks, moneyTicks, seriesMax } from '../../../engine/chart-paths';
import { formatHomeMoneyCompact } from '../../../engine/money-format';
import type { ProjectionRow } from '../../../engine/projection';

// The chart is half a page wide: every twentieth age keeps "age 90" off the last label.
const AGE_STEP = 20;

export interface SummaryChart {
  totals: number[];
  scale: number;
  axes: ChartAxes;
  marker: ChartMarker | undefined;
}

/** The chart of the rows' totals, or undefined for a plan without projection rows. */
export function summaryChart(rows: readonly ProjectionRow[], retirementAge: number): SummaryChart | undefined {
  if (rows.length === 0) return undefined;
  const totals = rows.map((row) => row.total);
  const scale = seriesMax([totals]);
  const first = rows[0]!.age;
  const retirementIndex = rows.findIndex((row) => row.age === retirementAge);
  return {
    totals,
    scale,
    axes: {
      y: moneyTicks(scale).map((value) => ({ value, label: formatHomeMoneyCompact(value) })),
      x: {
        count: rows.length,
        ticks: ageTicks(first, rows.length, AGE_STEP).map((index) => ({ index, label: `age ${first + index}`, sub: String(rows[index]!.year) })),
      },
    },
    marker: retirementIndex > 0 ? { index: retirementIndex, count: rows.length, label: '' } : undefined,
  };
}
