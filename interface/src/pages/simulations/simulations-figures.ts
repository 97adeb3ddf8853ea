// The Simulations page's figures: the batch size, the futures lasted and the range chart.
import { seriesMax } from '../../engine/chart-paths';
import type { SimulationResult } from '../../engine/monte-carlo';
import { retirementIndex } from '../../engine/retirement-index';
import type { Profile } from '../../model/plan-document';

/** Futures in one batch of this page. */
export const BATCH_RUNS = 1000;
export const RANGE_CHART_WIDTH = 860;
export const RANGE_CHART_HEIGHT = 200;

/** Futures that lasted and that fell short, out of the batch. */
export function lastedCounts(result: Pick<SimulationResult, 'success' | 'runs'>): { lasted: number; short: number } {
  const lasted = Math.round(result.success * result.runs);
  return { lasted, short: result.runs - lasted };
}

export interface RangeChart {
  scale: number;
  /** The retirement row, of `rowCount` current projection rows. */
  marker: { index: number; count: number };
}

/**
 * Scale and retirement marker of the range chart: the scale is the highest 90th percentile
 * (at least 1, so an all-zero band lies along the bottom); the marker follows the current
 * rows, which may be newer than the result.
 */
export function rangeChart(result: SimulationResult, profile: Pick<Profile, 'age' | 'retirementAge'>, rowCount: number): RangeChart {
  return {
    scale: seriesMax([result.p90], 1),
    marker: { index: retirementIndex(profile, rowCount), count: rowCount },
  };
}

/** Starting years the replay shows by name before it only counts the rest. */
export const SHORTFALLS_LISTED = 5;

/** What one dollar of year `index` (0 = this year) buys in today's money at the plan's inflation. */
export function todaysValueOfDollar(inflation: number, index: number): number {
  return 1 / Math.pow(1 + (inflation || 0) / 100, index);
}
