// One batch run of the Simulations page as a value: a result, nothing to simulate, or a failure.
import type { SimulationResult } from '../../engine/monte-carlo';
import { failureText } from '../../app/widgets';
import { BATCH_RUNS } from './simulations-figures';

export type SimulationOutcome =
  | { kind: 'none' }
  /** A batch; the horizon it ran to, which the plan may have changed since. */
  | { kind: 'result'; result: SimulationResult; horizonAge: number }
  /** The plan had no projection years; the ages it had when the run was asked for. */
  | { kind: 'empty'; age: number; horizonAge: number }
  | { kind: 'failed'; text: string };

export const NO_RUN: SimulationOutcome = { kind: 'none' };

/** Runs one batch for a plan of these ages; never throws, so the busy state always ends. */
export function runBatch(
  runMC: (runs: number) => SimulationResult | null,
  ages: { age: number; horizonAge: number },
): SimulationOutcome {
  try {
    const result = runMC(BATCH_RUNS);
    return result ? { kind: 'result', result, horizonAge: ages.horizonAge } : { kind: 'empty', ...ages };
  } catch (error) {
    return { kind: 'failed', text: failureText(error) };
  }
}
