// One on-demand run of the Simulations page as a value: a result, nothing to simulate, or a
// failure. Both runs, the random futures and the replay of history, come out this way.
import type { SimulationResult } from '../../engine/monte-carlo';
import { failureText } from '../../app/widgets';
import { BATCH_RUNS } from './simulations-figures';

/** The plan figures a run was asked for with; the plan may have changed since. */
export interface RunPlan {
  age: number;
  horizonAge: number;
  baseYear: number;
  /** Inflation in percent per year, to say what a future dollar is worth today. */
  inflation: number;
}

export type RunOutcome<R> =
  | { kind: 'none' }
  | { kind: 'result'; result: R; plan: RunPlan }
  /** The plan had no projection years; the ages it had when the run was asked for. */
  | { kind: 'empty'; age: number; horizonAge: number }
  | { kind: 'failed'; text: string };

export type SimulationOutcome = RunOutcome<SimulationResult>;

export const NO_RUN = { kind: 'none' } as const;

/** Runs once for a plan of these figures; never throws, so the busy state always ends. */
export function runOnDemand<R>(run: () => R | null, plan: RunPlan): RunOutcome<R> {
  try {
    const result = run();
    return result ? { kind: 'result', result, plan } : { kind: 'empty', age: plan.age, horizonAge: plan.horizonAge };
  } catch (error) {
    return { kind: 'failed', text: failureText(error) };
  }
}

/** The page's batch of random futures. */
export function runBatch(runMC: (runs: number) => SimulationResult | null, plan: RunPlan): SimulationOutcome {
  return runOnDemand(() => runMC(BATCH_RUNS), plan);
}
