import { describe, expect, it } from 'vitest';
import { compareClaimAges } from './claim-age';
import { checkPlan } from './plan-check';
import { samplePlanInput } from './sample-household.fixture';

describe('checkPlan', () => {
  it('gives the same plan the same figure every time', () => {
    expect(checkPlan(samplePlanInput(), 2026)).toEqual(checkPlan(samplePlanInput(), 2026));
    expect(checkPlan(samplePlanInput(), 2026)!.runs).toBe(400);
  });

  it.each([67, 65])('is the claim-age comparison’s figure at the plan’s own claiming age (%d)', (claimAge) => {
    const input = samplePlanInput();
    const plan = { ...input, socialSecurity: { estimatedMonthly: 2000, claimAge } };
    const [own] = compareClaimAges(plan, 2026, [claimAge])!;
    const check = checkPlan(plan, 2026)!;
    expect([own.success, own.endP50, own.monthly]).toEqual([check.success, check.endP50, 2000]);
  });
});
