import { describe, expect, it } from 'vitest';
import type { PlanInput } from '../model/plan-document';
import { simulatePlan } from './monte-carlo';
import { percentile } from './percentile';
import { projectPlan } from './projection';
import { mulberry32 } from './random';
import { samplePlanInput } from './sample-household.fixture';

function withAssumptions(change: Partial<PlanInput['assumptions']>, input = samplePlanInput()): PlanInput {
  return { ...input, assumptions: { ...input.assumptions, ...change } };
}

describe('simulatePlan', () => {
  it('reproduces the projection in every future when volatility is 0', () => {
    const input = withAssumptions({ stdev: 0 });
    const totals = projectPlan(input, 2026).map((r) => r.total);
    const result = simulatePlan(input, 2026, 250, mulberry32(1))!;
    expect(result.success).toBe(1);
    expect(result.p10).toEqual(totals);
    expect(result.p50).toEqual(totals);
    expect(result.p90).toEqual(totals);
    expect([result.endP10, result.endP50, result.endP90]).toEqual([totals[48], totals[48], totals[48]]);
  });

  it('counts a future short only in a working year as a failure', () => {
    const input = samplePlanInput();
    const doomed: PlanInput = {
      ...withAssumptions({ stdev: 0 }, input),
      events: [{ id: 'e', year: 2027, amount: 10_000_000, kind: 'outflow', label: 'Yacht' }],
    };
    expect(simulatePlan(doomed, 2026, 250, mulberry32(1))!.success).toBe(0);
  });

  it('is the projection under each future’s drawn returns, summarised per year', () => {
    const input = samplePlanInput();
    const runs = 250;
    const source = mulberry32(99);
    const result = simulatePlan(input, 2026, runs, source)!;

    // Replay the same draws: year by year within a future, two uniforms per normal.
    const replay = mulberry32(99);
    const futures = Array.from({ length: runs }, () => {
      const returns = Array.from({ length: 49 }, () => {
        const u1 = replay();
        const u2 = replay();
        return 0.07 + 0.12 * (Math.sqrt(-2 * Math.log(u1)) * Math.cos(2 * Math.PI * u2));
      });
      return projectPlan(input, 2026, returns);
    });
    expect(source()).toBe(replay());
    const yearTotals = (k: number) => futures.map((rows) => rows[k].total);
    const band = (p: number) => Array.from({ length: 49 }, (_, k) => percentile(yearTotals(k), p));
    expect(result).toEqual({
      runs,
      success: futures.filter((rows) => rows.every((r) => !r.short)).length / runs,
      p10: band(0.1),
      p50: band(0.5),
      p90: band(0.9),
      endP10: percentile(yearTotals(48), 0.1),
      endP50: percentile(yearTotals(48), 0.5),
      endP90: percentile(yearTotals(48), 0.9),
    });
    expect(result.success).toBeGreaterThan(0);
    expect(result.success).toBeLessThan(1);
  });

  it('gives no result for a plan without projection years', () => {
    expect(simulatePlan(withAssumptions({ horizonAge: 40 }), 2026, 300)).toBeUndefined();
  });
});
