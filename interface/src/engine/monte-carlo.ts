// Monte Carlo over the projection: each future draws one normal return per year and runs the
// same year-by-year rules. The runs share preallocated buffers; a future allocates nothing.
import type { PlanInput } from '../model/plan-document';
import { percentileIndex, selectInPlace } from './percentile';
import { createTotalsTrace, prepareProjection, runProjection, type PreparedProjection } from './projection';
import { normalFill, type UniformSource } from './random';

/** How a plan fares over many futures; money in nominal home-currency units. */
export interface SimulationResult {
  runs: number;
  /** Share of futures (0 to 1) in which no year falls short. */
  success: number;
  /** Per projection row: the 10th, 50th and 90th percentile of that year's total. */
  p10: number[];
  p50: number[];
  p90: number[];
  endP10: number;
  endP50: number;
  endP90: number;
}

/**
 * The year totals of the last batch, kept for the next: a fresh buffer (2 MB for 5,000
 * futures) costs its page faults again on every call, about a sixth of a batch's time.
 */
let spareTotals: Float64Array | null = null;

function takeTotals(size: number): Float64Array {
  const buffer = spareTotals !== null && spareTotals.length >= size ? spareTotals : new Float64Array(size);
  spareTotals = null; // a source that simulates in turn gets its own buffer
  return buffer;
}

/** What `runFutures` also keeps of each future, when asked: whether it lasted and its end total. */
export interface FutureOutcomes {
  /** 1 when the future never fell short, else 0; one entry per future. */
  lasted?: Uint8Array;
  /** The last year's total of each future. */
  ends?: Float64Array;
}

/**
 * Runs a prepared plan through `runs` futures, each with the yearly returns `fill` writes for
 * it (fractions, one per projection year), and sums them up per year. Both the random futures
 * and the historical ones go through here, so they count success and percentiles alike.
 */
export function runFutures(
  prepared: PreparedProjection,
  runs: number,
  fill: (returns: Float64Array, run: number) => void,
  outcomes: FutureOutcomes = {},
): SimulationResult {
  const years = prepared.years;
  const returns = new Float64Array(years);
  // Year-major, so each year's totals are one contiguous block to select from in place.
  const totals = takeTotals(years * runs);
  const trace = createTotalsTrace(totals, runs);
  const { lasted, ends } = outcomes;
  const lastBlock = (years - 1) * runs;
  let successes = 0;
  for (let run = 0; run < runs; run++) {
    fill(returns, run);
    trace.totalAt = run;
    const ok = runProjection(prepared, returns, trace);
    if (ok) successes++;
    if (lasted) lasted[run] = ok ? 1 : 0;
    if (ends) ends[run] = totals[lastBlock + run];
  }

  const i10 = percentileIndex(runs, 0.1);
  const i50 = percentileIndex(runs, 0.5);
  const i90 = percentileIndex(runs, 0.9);
  const p10: number[] = new Array(years);
  const p50: number[] = new Array(years);
  const p90: number[] = new Array(years);
  for (let k = 0; k < years; k++) {
    // Selecting the median first splits the block, so the other two search only their half.
    const block = totals.subarray(k * runs, (k + 1) * runs);
    p50[k] = selectInPlace(block, i50);
    p10[k] = i10 < i50 ? selectInPlace(block, i10, 0, i50) : p50[k];
    p90[k] = i90 > i50 ? selectInPlace(block, i90, i50 + 1, runs) : p50[k];
  }
  spareTotals = totals;
  // The last row's totals are the end values.
  return {
    runs,
    success: successes / runs,
    p10,
    p50,
    p90,
    endP10: p10[years - 1],
    endP50: p50[years - 1],
    endP90: p90[years - 1],
  };
}

/**
 * Runs the plan through `runs` futures of random yearly returns around the expected return;
 * undefined when the plan has no projection years or no futures are asked for.
 */
export function simulatePlan(
  plan: PlanInput,
  baseYear: number,
  runs: number,
  source: UniformSource = Math.random,
): SimulationResult | undefined {
  const prepared = prepareProjection(plan, baseYear);
  if (prepared.years === 0 || !(runs >= 1)) return undefined;
  const mu = (plan.assumptions.expectedReturn || 0) / 100;
  const sigma = (plan.assumptions.stdev || 0) / 100;
  const drawReturns = normalFill(source);
  return runFutures(prepared, Math.floor(runs), (returns) => drawReturns(returns, mu, sigma));
}
