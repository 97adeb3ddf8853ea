// The plan replayed through real market history: one future per starting year whose whole
// horizon fits in the data. Each future takes the real return of a stock/bond mix year by year
// and puts the plan's own inflation back on it, so spending, benefits and balances keep the
// plan's schedule and only the markets are history's. The futures run through the same
// projection and the same summing-up as the random ones.
import type { PlanInput } from '../model/plan-document';
import { marketHistory, realPortfolioReturns, type MarketYear } from './market-history';
import { runFutures, type SimulationResult } from './monte-carlo';
import { createTrace, prepareProjection, runProjection } from './projection';

/** A starting year that ran out of money: the plan's age and calendar year when it did. */
export interface HistoricalShortfall {
  startYear: number;
  age: number;
  year: number;
}

/** How the plan fares from every starting year; money in nominal home-currency units. */
export interface HistoricalReplay extends SimulationResult {
  /** Each starting year replayed, in order; `runs` of them. */
  startYears: number[];
  /** Per starting year: the money never fell short. */
  lasted: boolean[];
  /** Share of starting years (0 to 1) that lasted; the same as `success`. */
  successRate: number;
  /** The starting year that ran out earliest (the lowest ending balance when none ran out). */
  worstStartYear: number;
  /** The starting years that ran out, earliest age first (then lowest ending balance). */
  shortfalls: HistoricalShortfall[];
  /** The first and last calendar year of market data. */
  firstDataYear: number;
  lastDataYear: number;
}

/**
 * Replays the plan from every starting year of market history with `stockShare` percent in
 * stocks; undefined when the plan has no projection years or is longer than the history.
 */
export function historicalFutures(
  plan: PlanInput,
  baseYear: number,
  stockShare: number,
  history: readonly MarketYear[] = marketHistory,
): HistoricalReplay | undefined {
  const prepared = prepareProjection(plan, baseYear);
  const years = prepared.years;
  const runs = history.length - years + 1;
  if (years === 0 || runs < 1) return undefined;
  const real = realPortfolioReturns(history, stockShare);
  const planInflation = 1 + (plan.assumptions.inflation || 0) / 100;
  const fill = (returns: Float64Array, run: number) => {
    for (let k = 0; k < years; k++) returns[k] = (1 + real[run + k]) * planInflation - 1;
  };
  const lastedFlags = new Uint8Array(runs);
  const ends = new Float64Array(runs);
  const result = runFutures(prepared, runs, fill, { lasted: lastedFlags, ends });

  const startYears = history.slice(0, runs).map((y) => y.year);
  // Only the futures that ran out are run again in detail, to find the year they did.
  const trace = createTrace(years);
  const returns = new Float64Array(years);
  const shortfalls: (HistoricalShortfall & { end: number })[] = [];
  for (let run = 0; run < runs; run++) {
    if (lastedFlags[run] === 1) continue;
    fill(returns, run);
    runProjection(prepared, returns, trace);
    const k = trace.short.indexOf(1);
    shortfalls.push({ startYear: startYears[run], age: prepared.age[k], year: prepared.year[k], end: ends[run] });
  }
  shortfalls.sort((a, b) => a.age - b.age || a.end - b.end);
  let lowest = 0;
  for (let run = 1; run < runs; run++) if (ends[run] < ends[lowest]) lowest = run;

  return {
    ...result,
    startYears,
    lasted: Array.from(lastedFlags, (flag) => flag === 1),
    successRate: result.success,
    worstStartYear: shortfalls.length > 0 ? shortfalls[0].startYear : startYears[lowest],
    shortfalls: shortfalls.map(({ startYear, age, year }) => ({ startYear, age, year })),
    firstDataYear: history[0].year,
    lastDataYear: history[history.length - 1].year,
  };
}
