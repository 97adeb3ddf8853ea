// When the claim-age comparison runs. It waits for a pause in typing, then simulates one
// claiming age per task. The three ages together take about 6 ms under Node and finish some
// 24 ms after the pause inside the shell (scripts/bench-claim-age.sh), close to a frame in one
// task; a slice of one age stays far inside a frame, so a keystroke that arrives meanwhile is
// handled between slices. A newer plan cancels the run, and its outcomes are dropped.
import { claimAgesFor, compareClaimAges, type ClaimAgeOutcome } from '../../engine/claim-age';
import type { PlanInput } from '../../model/plan-document';

/** The pause after the last change before the comparison starts. */
export const CLAIM_COMPARISON_DELAY_MS = 400;

/**
 * Compares claiming at 62, 67 and 70 and at the plan's own age once 400 ms have passed, one age
 * per task, and hands the outcomes in age order to `done` (undefined when the plan has no
 * projection years). Returns a cancel: after it, `done` is never called for this run.
 */
export function scheduleClaimComparison(
  plan: PlanInput,
  baseYear: number,
  done: (outcomes: ClaimAgeOutcome[] | undefined) => void,
): () => void {
  const ages = claimAgesFor(plan.socialSecurity.claimAge);
  const outcomes: ClaimAgeOutcome[] = [];
  let cancelled = false;
  const slice = () => {
    if (cancelled) return;
    // Each age draws its futures from a fresh generator with the same seed, so one age at a
    // time gives exactly what the three together give.
    const one = compareClaimAges(plan, baseYear, [ages[outcomes.length]]);
    if (!one) {
      done(undefined);
      return;
    }
    outcomes.push(...one);
    if (outcomes.length < ages.length) timer = setTimeout(slice, 0);
    else done(outcomes);
  };
  let timer = setTimeout(slice, CLAIM_COMPARISON_DELAY_MS);
  return () => {
    cancelled = true;
    clearTimeout(timer);
  };
}
