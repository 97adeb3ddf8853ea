// The plan's one success figure. Every page that states how often the plan lasts (the
// Overview, the Plan page and its printed summary, the claim-age comparison) reads it from the
// same 400 futures drawn from one fixed seed, so the same plan always gives the same figure;
// unseeded draws moved it by a point or two with every edit of anything, register included.
import type { PlanInput } from '../model/plan-document';
import { simulatePlan, type SimulationResult } from './monte-carlo';
import { mulberry32 } from './random';

/** Futures in the plan check, and the seed they are drawn from. */
export const PLAN_CHECK_RUNS = 400;
export const PLAN_CHECK_SEED = 20260716;

/** The plan through the check's fixed futures; undefined when it has no projection years. */
export function checkPlan(plan: PlanInput, baseYear: number): SimulationResult | undefined {
  return simulatePlan(plan, baseYear, PLAN_CHECK_RUNS, mulberry32(PLAN_CHECK_SEED));
}
