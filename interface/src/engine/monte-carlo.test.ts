import { describe, expect, it } from 'vitest';
import { simulatePlan } from './monte-carlo';
import type { PlanInput } from './plan';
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

  it('draws each future’s returns in year order and orders its percentile bands', () => {
    const input = samplePlanInput();
    const source = mulberry32(99);
    const result = simulatePlan(input, 2026, 300, source)!;
    expect(result.runs).toBe(300);
    expect(result.p10).toHaveLength(49);
    for (let k = 0; k < 49; k++) {
      expect(result.p10[k]).toBeLessThanOrEqual(result.p50[k]);
      expect(result.p50[k]).toBeLessThanOrEqual(result.p90[k]);
    }
    // 300 futures × 49 years × 2 uniforms consumed, and nothing more.
    const replay = mulberry32(99);
    for (let i = 0; i < 300 * 49 * 2; i++) replay();
    expect(source()).toBe(replay());
    // The first future is the projection under its own drawn returns.
    const first = mulberry32(99);
    const oneRun = simulatePlan(input, 2026, 1, first)!;
    const again = mulberry32(99);
    const returns = Array.from({ length: 49 }, () => {
      const u1 = again();
      const u2 = again();
      return 0.07 + 0.12 * Math.sqrt(-2 * Math.log(u1)) * Math.cos(2 * Math.PI * u2);
    });
    expect(oneRun.endP50).toBe(projectPlan(input, 2026, returns)[48].total);
  });

  it('gives no result for a plan without projection years', () => {
    expect(simulatePlan(withAssumptions({ horizonAge: 40 }), 2026, 300)).toBeUndefined();
  });
});
