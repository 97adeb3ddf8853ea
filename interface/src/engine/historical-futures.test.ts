import { describe, expect, it } from 'vitest';
import type { PlanInput } from '../model/plan-document';
import { historicalFutures } from './historical-futures';
import type { MarketYear } from './market-history';
import { projectPlan } from './projection';
import { samplePlanInput } from './sample-household.fixture';

/** A retiree of 65 with a portfolio in one taxable account, spending `rate` of it a year for `years` years. */
function withdrawalPlan(rate: number, years: number, inflation = 3): PlanInput {
  const input = samplePlanInput();
  return {
    ...input,
    profile: { ...input.profile, age: 65, retirementAge: 65, partner: { ...input.profile.partner, enabled: false } },
    assumptions: {
      ...input.assumptions,
      inflation,
      taxRate: 0,
      retireSpending: rate * 1_000_000,
      gogo: 100,
      slow: 100,
      nogo: 100,
      horizonAge: 65 + years - 1,
    },
    socialSecurity: { estimatedMonthly: 0, claimAge: 67 },
    otherIncome: { monthlyAmount: 0, label: '' },
    accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension' } },
    customAccounts: [{ id: 't', label: 'Portfolio', kind: 'taxable', balance: 1_000_000, contribution: 0, employerMatch: 0 }],
    stocks: [],
    events: [],
  };
}

describe('historicalFutures', () => {
  it('equals the projection in every starting year when history is flat at the plan’s own return and inflation', () => {
    const input = samplePlanInput();
    const { expectedReturn, inflation } = input.assumptions;
    const flat: MarketYear[] = Array.from({ length: 60 }, (_, i) => ({
      year: 1900 + i,
      stocks: expectedReturn / 100,
      bonds: expectedReturn / 100,
      inflation: inflation / 100,
    }));
    const rows = projectPlan(input, 2026);
    const replay = historicalFutures(input, 2026, 60, flat)!;
    expect(replay.startYears).toEqual([1900, 1901, 1902, 1903, 1904, 1905, 1906, 1907, 1908, 1909, 1910, 1911]);
    expect(replay.runs).toBe(60 - rows.length + 1);
    const lastedAsProjected = rows.every((r) => !r.short);
    expect(replay.lasted).toEqual(replay.startYears.map(() => lastedAsProjected));
    for (const band of [replay.p10, replay.p50, replay.p90]) {
      band.forEach((total, k) => expect(total).toBeCloseTo(rows[k].total, 4));
    }
  });

  it('replays every starting year whose horizon fits in the data since 1871', () => {
    const replay = historicalFutures(withdrawalPlan(0.04, 30), 2026, 60)!;
    expect(replay.startYears[0]).toBe(1871);
    expect(replay.startYears.at(-1)).toBe(2022 - 29);
    expect(replay.lasted).toHaveLength(replay.runs);
    expect([replay.firstDataYear, replay.lastDataYear]).toEqual([1871, 2022]);
  });

  it('finds 4% of a 60/40 portfolio for 30 years lasting in most but not all starting years', () => {
    const replay = historicalFutures(withdrawalPlan(0.04, 30), 2026, 60)!;
    expect(replay.successRate).toBeGreaterThan(0.85);
    expect(replay.successRate).toBeLessThan(1);
    const failed = replay.startYears.filter((_, i) => !replay.lasted[i]);
    expect(replay.shortfalls.map((s) => s.startYear).sort()).toEqual(failed);
    expect(replay.worstStartYear).toBe(replay.shortfalls[0].startYear);
    // The earliest run-out comes first; each run-out lies inside that future's thirty years.
    const ages = replay.shortfalls.map((s) => s.age);
    expect(ages).toEqual([...ages].sort((a, b) => a - b));
    for (const s of replay.shortfalls) expect(s.year - 2026).toBe(s.age - 65);
  });

  it('finds 10% a year failing in most starting years', () => {
    expect(historicalFutures(withdrawalPlan(0.1, 30), 2026, 60)!.successRate).toBeLessThan(0.2);
  });

  it('names the lowest ending balance as the worst year when every starting year lasted', () => {
    const replay = historicalFutures(withdrawalPlan(0.01, 30), 2026, 60)!;
    expect(replay.successRate).toBe(1);
    expect(replay.shortfalls).toEqual([]);
    expect(replay.startYears).toContain(replay.worstStartYear);
  });

  it('has nothing to replay without projection years', () => {
    const input = samplePlanInput();
    expect(historicalFutures({ ...input, assumptions: { ...input.assumptions, horizonAge: 40 } }, 2026, 60)).toBeUndefined();
  });
});
