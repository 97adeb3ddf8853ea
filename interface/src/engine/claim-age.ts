// When to claim Social Security: the benefit scaled to a claiming age, and the same seeded
// market futures run for several ages so their outcomes can be compared fairly.
import type { PlanInput } from '../model/plan-document';
import { simulatePlan } from './monte-carlo';
import { PLAN_CHECK_RUNS, PLAN_CHECK_SEED } from './plan-check';
import { mulberry32 } from './random';

export const EARLIEST_CLAIM_AGE = 62;
export const FULL_RETIREMENT_AGE = 67;
export const LATEST_CLAIM_AGE = 70;
export const COMPARED_CLAIM_AGES: readonly number[] = [62, 67, 70];
/** The plan check's futures, so the plan's own claiming age reads the plan's success figure. */
export const CLAIM_COMPARISON_RUNS = PLAN_CHECK_RUNS;
export const CLAIM_COMPARISON_SEED = PLAN_CHECK_SEED;

/** The ages the card compares: 62, 67 and 70, and the plan's own claiming age among them. */
export function claimAgesFor(planClaimAge: number): number[] {
  const ages = new Set([...COMPARED_CLAIM_AGES, planClaimAge].filter((age) => Number.isFinite(age)));
  return [...ages].sort((a, b) => a - b);
}

/** Months before full retirement age that carry the larger early-claim reduction. */
const NEAR_MONTHS = 36;

/** One claiming age tried: its monthly benefit in today's money and how the plan fared. */
export interface ClaimAgeOutcome {
  claimAge: number;
  monthly: number;
  success: number;
  endP50: number;
}

/** The benefit at a claiming age relative to the benefit at 67; ages outside 62–70 count as the nearer end. */
export function claimAgeFactor(age: number): number {
  const a = Math.min(Math.max(age, EARLIEST_CLAIM_AGE), LATEST_CLAIM_AGE);
  if (a >= FULL_RETIREMENT_AGE) return 1 + 0.08 * (a - FULL_RETIREMENT_AGE);
  const months = Math.round((FULL_RETIREMENT_AGE - a) * 12);
  const near = Math.min(months, NEAR_MONTHS);
  return 1 - (near * 5) / 900 - ((months - near) * 5) / 1200;
}

/** A monthly benefit quoted at one claiming age, scaled to another. */
export function rescaleBenefit(monthly: number | undefined, fromAge: number, toAge: number): number {
  return ((monthly || 0) / claimAgeFactor(fromAge)) * claimAgeFactor(toAge);
}

/**
 * Simulates the plan once per claiming age against the same seeded futures; undefined when
 * the plan has no projection years.
 */
export function compareClaimAges(
  plan: PlanInput,
  baseYear: number,
  ages: readonly number[] = COMPARED_CLAIM_AGES,
  runs: number = CLAIM_COMPARISON_RUNS,
  seed: number = CLAIM_COMPARISON_SEED,
): ClaimAgeOutcome[] | undefined {
  const outcomes: ClaimAgeOutcome[] = [];
  for (const age of ages) {
    const { estimatedMonthly, claimAge } = plan.socialSecurity;
    // The plan's own age runs the plan as it is: rescaling there and back could move the
    // benefit by a rounding error and the figure away from the plan check's.
    const own = age === claimAge;
    const monthly = own ? estimatedMonthly || 0 : rescaleBenefit(estimatedMonthly, claimAge, age);
    const variant: PlanInput = own ? plan : { ...plan, socialSecurity: { estimatedMonthly: monthly, claimAge: age } };
    const result = simulatePlan(variant, baseYear, runs, mulberry32(seed));
    if (!result) return undefined;
    outcomes.push({ claimAge: age, monthly, success: result.success, endP50: result.endP50 });
  }
  return outcomes;
}
