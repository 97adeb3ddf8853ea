import { describe, expect, it } from 'vitest';
import type { PlanInput } from '../model/plan-document';
import type { CustomAccount, OneTimeEvent } from '../model/records';
import { simulatePlan } from './monte-carlo';
import { firstShortfall, projectPlan, type ProjectionRow } from './projection';
import { retirementGap } from './retirement-gap';
import { rmdDivisor, rmdStartAge } from './rmd';
import { samplePlanInput } from './sample-household.fixture';

function account(kind: CustomAccount['kind'], balance: number, contribution = 0, employerMatch = 0): CustomAccount {
  return { id: kind + balance, label: kind, kind, balance, contribution, employerMatch };
}

function event(year: number, amount: number, kind: string): OneTimeEvent {
  return { id: `${year}-${kind}`, year, amount, kind: kind as OneTimeEvent['kind'], label: '' };
}

/** A plan with nothing in it but what a case sets. */
function plan(change: {
  profile?: Partial<PlanInput['profile']>;
  assumptions?: Partial<PlanInput['assumptions']>;
  socialSecurity?: Partial<PlanInput['socialSecurity']>;
  pension?: Partial<PlanInput['accounts']['pension']>;
  otherMonthly?: number;
  customAccounts?: CustomAccount[];
  stocks?: PlanInput['stocks'];
  events?: OneTimeEvent[];
}): PlanInput {
  return {
    profile: {
      name: '',
      age: 60,
      retirementAge: 65,
      annualIncome: 0,
      ...change.profile,
      partner: { enabled: false, name: '', age: 60, ssMonthly: 0, ssClaimAge: 67, ...change.profile?.partner },
    },
    assumptions: {
      expectedReturn: 0,
      inflation: 0,
      stdev: 0,
      taxRate: 0,
      retireSpending: 0,
      gogo: 100,
      slow: 100,
      nogo: 100,
      phase2Age: 200,
      phase3Age: 200,
      horizonAge: 70,
      ...change.assumptions,
    },
    socialSecurity: { estimatedMonthly: 0, claimAge: 67, ...change.socialSecurity },
    otherIncome: { monthlyAmount: change.otherMonthly ?? 0, label: 'Other' },
    accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension', ...change.pension } },
    customAccounts: change.customAccounts ?? [],
    stocks: change.stocks ?? [],
    events: change.events,
  };
}

const cents = (n: number) => Math.round(n * 100) / 100;
/** The money fields of a row rounded to the cent, for comparison with printed figures. */
function money(row: ProjectionRow) {
  return {
    age: row.age,
    year: row.year,
    phase: row.phase,
    income: cents(row.income),
    spend: cents(row.spend),
    wd: cents(row.wd),
    trad: cents(row.trad),
    roth: cents(row.roth),
    taxable: cents(row.taxable),
    total: cents(row.total),
    short: row.short,
  };
}

describe('required minimum distributions', () => {
  it.each([
    [1950, 72],
    [1951, 73],
    [1959, 73],
    [1960, 75],
    [1959.5, 75],
  ])('birth year %s starts distributions at %s', (birthYear, age) => {
    expect(rmdStartAge(birthYear)).toBe(age);
  });

  it.each([
    [72, 26.955],
    [73, 26.17],
    [75, 24.6],
    [100, 4.975],
    [104, 2],
    [110, 2],
  ])('the divisor at %s is %s', (age, divisor) => {
    expect(rmdDivisor(age)).toBeCloseTo(divisor, 10);
  });
});

describe('projectPlan', () => {
  it('follows worked example 1 to the cent (retirement years with distributions)', () => {
    const input = plan({
      profile: { age: 74, retirementAge: 70 },
      assumptions: {
        inflation: 0,
        expectedReturn: 5,
        taxRate: 20,
        retireSpending: 40000,
        gogo: 100,
        slow: 80,
        nogo: 60,
        phase2Age: 75,
        phase3Age: 85,
        horizonAge: 76,
      },
      socialSecurity: { estimatedMonthly: 1000, claimAge: 70 },
      pension: { monthlyBenefit: 500, startAge: 65, colaPct: 2 },
      customAccounts: [account('traditional', 100000), account('roth', 50000), account('taxable', 20000)],
    });
    const rows = projectPlan(input, 2026);
    expect(rows).toHaveLength(3);
    expect(rows.slice(0, 2).map(money)).toEqual([
      { age: 74, year: 2026, phase: 'Go-go', income: 19170.56, spend: 40000, wd: 21617.31, trad: 100863.7, roth: 52500, taxable: 2438.12, total: 155801.82, short: false },
      { age: 75, year: 2027, phase: 'Slow-go', income: 19313.97, spend: 32000, wd: 15248.01, trad: 92456.5, roth: 55125, taxable: 0, total: 147581.5, short: false },
    ]);
  });

  it('follows worked example 2 to the cent (working years, events, match)', () => {
    const input = plan({
      profile: { age: 50, retirementAge: 52, annualIncome: 2000 },
      assumptions: { expectedReturn: 10, inflation: 0, horizonAge: 51 },
      customAccounts: [account('traditional', 1000, 100, 5)],
      stocks: [{ id: 's', ticker: 'X', shares: 10, buyPrice: 1, currentPrice: 20 }],
      events: [event(2026, 500, 'outflow'), event(2027, 300, 'inflow')],
    });
    expect(projectPlan(input, 2026).map(money)).toEqual([
      { age: 50, year: 2026, phase: 'Working', income: 0, spend: 500, wd: 200, trad: 1320, roth: 0, taxable: 0, total: 1320, short: true },
      { age: 51, year: 2027, phase: 'Working', income: 0, spend: 0, wd: 0, trad: 1672, roth: 0, taxable: 330, total: 2002, short: false },
    ]);
  });

  it('projects the sample household from 2026 without a shortfall', () => {
    const input = samplePlanInput();
    const rows = projectPlan(input, 2026);
    expect(rows).toHaveLength(49);
    expect([rows[0].age, rows[48].age]).toEqual([47, 95]);
    expect(firstShortfall(rows)).toBeUndefined();
    expect(money(rows[0])).toMatchObject({ trad: 236405.8, roth: 89131, taxable: 93881.8, total: 419418.6 });
    const at62 = rows.find((r) => r.age === 62)!;
    expect(money(at62)).toMatchObject({ phase: 'Go-go', income: 0, spend: 112173.65, wd: 112173.65, total: 1678483.79 });
    expect(cents(rows[48].total)).toBe(6549989.51);
    expect(retirementGap(rows, input)).toBeCloseTo(72000, 6);
  });

  it('leaves its input unchanged', () => {
    const input = samplePlanInput();
    const before = structuredClone(input);
    projectPlan(input, 2026, [0.1, -0.2]);
    expect(input).toEqual(before);
  });

  it('has no rows when the horizon lies below the current age', () => {
    expect(projectPlan(plan({ profile: { age: 80 }, assumptions: { horizonAge: 79 } }), 2026)).toEqual([]);
  });

  it('uses a given return for each row', () => {
    const rows = projectPlan(plan({ assumptions: { horizonAge: 62 }, customAccounts: [account('roth', 1000)] }), 2026, [0.1, -0.5, 0]);
    expect(rows.map((r) => cents(r.roth))).toEqual([1100, 550, 550]);
  });

  it('counts a working-year outflow against taxable savings only', () => {
    const input = plan({
      assumptions: { horizonAge: 60 },
      customAccounts: [account('traditional', 50000), account('roth', 50000)],
      events: [event(2026, 1000, 'outflow')],
    });
    expect(money(projectPlan(input, 2026)[0])).toMatchObject({ short: true, wd: 0, trad: 50000, roth: 50000, spend: 1000 });
  });

  it('treats a need left over of exactly 1.00 as met and 1.01 as short', () => {
    const short = (spending: number) =>
      projectPlan(
        plan({ profile: { age: 65 }, assumptions: { retireSpending: spending, horizonAge: 65 }, customAccounts: [account('taxable', 1000)] }),
        2026,
      )[0].short;
    expect([short(1001), short(1001.01)]).toEqual([false, true]);
  });

  it('starts income only in retirement and scales each source as it should', () => {
    // Claims at 62, pension from 60 with 2 % COLA, partner 3 years younger claiming at 67.
    const rows = projectPlan(
      plan({
        profile: { age: 60, retirementAge: 65, partner: { enabled: true, name: 'P', age: 57, ssMonthly: 100, ssClaimAge: 67 } },
        assumptions: { inflation: 10, horizonAge: 70 },
        socialSecurity: { estimatedMonthly: 1000, claimAge: 62 },
        pension: { monthlyBenefit: 100, startAge: 60, colaPct: 2 },
        otherMonthly: 10,
      }),
      2026,
    );
    const f = (k: number) => Math.pow(1.1, k);
    expect(rows.slice(0, 5).every((r) => r.income === 0)).toBe(true);
    expect(rows[5].income).toBeCloseTo(12000 * f(5) + 1200 * Math.pow(1.02, 5) + 120, 6);
    expect(rows[9].income).toBeCloseTo(12000 * f(9) + 1200 * Math.pow(1.02, 9) + 120, 6);
    expect(rows[10].income).toBeCloseTo(12000 * f(10) + 1200 * f(10) + 1200 * Math.pow(1.02, 10) + 120, 6);
  });

  it.each([
    ['a partner claim age of 0 counts as 67', { enabled: true, ssClaimAge: 0 }, 1200],
    ['a disabled partner never counts', { enabled: false, ssClaimAge: 67 }, 0],
  ])('%s', (_name, partner, partnerIncome) => {
    const rows = projectPlan(
      plan({ profile: { age: 66, retirementAge: 65, partner: { name: '', age: 66, ssMonthly: 100, ...partner } }, assumptions: { horizonAge: 67 } }),
      2026,
    );
    expect(rows.map((r) => r.income)).toEqual([0, partnerIncome]);
  });

  it('inflates events to their year, adds those of one year and treats any other kind as an outflow', () => {
    const rows = projectPlan(
      plan({
        assumptions: { inflation: 3, horizonAge: 65 },
        customAccounts: [account('taxable', 100000)],
        events: [event(2031, 10000, 'outflow'), event(2031, 100, 'gift'), event(2040, 5000, 'outflow')],
      }),
      2026,
    );
    expect(cents(rows[5].spend)).toBe(cents(10100 * Math.pow(1.03, 5)));
    expect(cents(10000 * Math.pow(1.03, 5))).toBe(11592.74);
    expect(rows.filter((r) => r.spend > 0)).toHaveLength(1);
  });

  it('takes the distribution even when income covers spending, reinvesting it after tax', () => {
    const [row] = projectPlan(
      plan({
        profile: { age: 80, retirementAge: 65 },
        assumptions: { taxRate: 25, retireSpending: 1000, horizonAge: 80 },
        socialSecurity: { estimatedMonthly: 1000, claimAge: 62 },
        customAccounts: [account('traditional', 10000)],
      }),
      2026,
    );
    const rmd = 10000 / (24.6 - 5 * 0.785);
    expect(row.wd).toBeCloseTo(rmd, 9);
    expect(row.taxable).toBeCloseTo(rmd * 0.75, 9);
  });

  it('takes no distribution while still working past the start age', () => {
    const rows = projectPlan(
      plan({ profile: { age: 80, retirementAge: 90 }, assumptions: { horizonAge: 80 }, customAccounts: [account('traditional', 10000)] }),
      2026,
    );
    expect(rows[0]).toMatchObject({ wd: 0, trad: 10000, phase: 'Working' });
  });

  it('grosses a traditional withdrawal up for tax, then falls back to Roth', () => {
    const [row] = projectPlan(
      plan({
        profile: { age: 65 },
        assumptions: { taxRate: 20, retireSpending: 10000, horizonAge: 65 },
        customAccounts: [account('traditional', 4000), account('roth', 20000)],
      }),
      2026,
    );
    // 4000 gross pays 3200; the Roth pays the remaining 6800.
    expect(money(row)).toMatchObject({ trad: 0, roth: 13200, wd: 10800, short: false });
  });
});

describe('a plan-to age no lifetime reaches', () => {
  it.each([
    ['100000', 47, 100000, 74, 120],
    ['infinite', 47, Infinity, 74, 120],
    ['120 exactly', 47, 120, 74, 120],
    ['below the age', 47, 40, 0, undefined],
    ['with a negative age (accepted by older versions)', -5, 100000, 121, 115],
    ['not a number', 47, Number.NaN, 0, undefined],
  ])('%s: the projection stops at age 120', (_, age, horizonAge, count, lastAge) => {
    const rows = projectPlan(plan({ profile: { age, retirementAge: 62 }, assumptions: { horizonAge } }), 2026);
    expect([rows.length, rows.at(-1)?.age]).toEqual([count, lastAge]);
  });

  it('simulates futures to the capped age', () => {
    const result = simulatePlan(plan({ profile: { age: 47 }, assumptions: { horizonAge: 100000, retireSpending: 1 } }), 2026, 300);
    expect(result?.p90).toHaveLength(74);
  });
});

describe('retirementGap', () => {
  const gapOf = (change: Parameters<typeof plan>[0]) => {
    const input = plan(change);
    return retirementGap(projectPlan(input, 2026), input);
  };

  it.each([
    ['deflates the first retirement year to today', { profile: { age: 60, retirementAge: 62 }, assumptions: { inflation: 10, retireSpending: 1000 } }, 1000],
    ['uses the first row undeflated when already at retirement age', { profile: { age: 65, retirementAge: 65 }, assumptions: { inflation: 10, retireSpending: 1000 } }, 1000],
    ['uses the first row as it stands when retired already', { profile: { age: 68, retirementAge: 65 }, assumptions: { inflation: 10, retireSpending: 1000 } }, 1000],
    ['is 0 when income covers spending', { profile: { age: 65, retirementAge: 65 }, assumptions: { retireSpending: 1000 }, otherMonthly: 100 }, 0],
    ['is absent when retirement lies past the horizon', { profile: { age: 60, retirementAge: 75 }, assumptions: { retireSpending: 1000 } }, undefined],
    ['is absent without rows', { profile: { age: 80 }, assumptions: { horizonAge: 70 } }, undefined],
  ])('%s', (_name, change, gap) => {
    const result = gapOf(change);
    if (gap === undefined) expect(result).toBeUndefined();
    else expect(result).toBeCloseTo(gap, 9);
  });
});
