import { describe, expect, it } from 'vitest';
import { claimAgeFactor, compareClaimAges, rescaleBenefit } from './claim-age';
import { samplePlanInput } from './sample-household.fixture';

describe('claimAgeFactor', () => {
  it.each([
    [60, 0.7],
    [62, 0.7],
    [63, 0.75],
    [64, 0.8],
    [65, 13 / 15],
    [66, 14 / 15],
    [66.5, 1 - (6 * 5) / 900],
    [67, 1],
    [67.5, 1.04],
    [68, 1.08],
    [69, 1.16],
    [70, 1.24],
    [72, 1.24],
  ])('at %s is %s', (age, factor) => {
    expect(claimAgeFactor(age)).toBeCloseTo(factor, 12);
  });
});

describe('rescaleBenefit', () => {
  it.each([
    [2100, 67, [1470, 2100, 2604]],
    [2000, 65, [1615.38, 2000 / (13 / 15), 2861.54]],
  ])('%s a month at %s scales to 62, 67 and 70', (monthly, from, expected) => {
    const scaled = [62, 67, 70].map((to) => rescaleBenefit(monthly, from, to));
    scaled.forEach((value, i) => expect(value).toBeCloseTo(expected[i], 2));
  });
});

describe('compareClaimAges', () => {
  it('runs the sample household against the same seeded futures at 62, 67 and 70', () => {
    const outcomes = compareClaimAges(samplePlanInput(), 2026)!;
    expect(outcomes.map((o) => [o.claimAge, Math.round(o.monthly * 100) / 100, o.success * 400])).toEqual([
      [62, 1470, 315],
      [67, 2100, 339],
      [70, 2604, 349],
    ]);
    expect(outcomes[1].monthly).toBe(2100);
    expect(outcomes.map((o) => Math.round(o.endP50))).toEqual([3678634, 4187719, 4349659]);
    expect(compareClaimAges(samplePlanInput(), 2026)).toEqual(outcomes);
  });

  it('gives nothing for a plan without projection years', () => {
    const input = samplePlanInput();
    expect(compareClaimAges({ ...input, assumptions: { ...input.assumptions, horizonAge: 30 } }, 2026)).toBeUndefined();
  });
});
