import { describe, expect, it } from 'vitest';
import type { ProjectionRow } from '../../engine/projection';
import type { SpendingEstimate } from '../../engine/spending';
import { formatHomeMoney } from '../../engine/money-format';
import { planFigures } from './plan-figures';
import { actualSpendingText, healthInsuranceText, moneyOrDash, planSentence } from './plan-text';
import { sampleFigureApp } from './plan-test-app.fixture';

function sentenceOf(edit?: Parameters<typeof sampleFigureApp>[0]): string {
  const app = sampleFigureApp(edit);
  const figures = planFigures(app);
  return planSentence(app.data.doc, figures.retirementYear, figures.retirementRow, figures.firstShort);
}

describe('planSentence', () => {
  it('states the sample household’s plan with the projected total at 62, lasting to the horizon', () => {
    expect(sentenceOf()).toBe(
      "Retiring in 2041 at age 62 with about $1,678,484, spending $72,000 a year in today's dollars, your money lasts past age 95.",
    );
  });

  it.each([
    ['spending the savings cannot carry names the first short year', 400000, 62, 15],
    ['a retirement age below the current age takes the first row', 72000, 40, 0],
  ])('%s', (_case, spending, retirementAge, rowIndex) => {
    const app = sampleFigureApp((doc) => {
      doc.assumptions.retireSpending = spending;
      doc.profile.retirementAge = retirementAge;
    });
    const figures = planFigures(app);
    const short = app.rows.find((row) => row.short)!;
    expect(figures.retirementRow).toBe(app.rows[rowIndex]);
    expect(planSentence(app.data.doc, figures.retirementYear, figures.retirementRow, figures.firstShort)).toBe(
      `Retiring in ${2026 + retirementAge - 47} at age ${retirementAge} with about ${formatHomeMoney(app.rows[rowIndex].total)}, ` +
        `spending ${formatHomeMoney(spending)} a year in today's dollars, your money runs out around age ${short.age}.`,
    );
  });

  it('reads about $0 without a projection (horizon below the age)', () => {
    expect(sentenceOf((doc) => (doc.assumptions.horizonAge = 40))).toBe(
      "Retiring in 2041 at age 62 with about $0, spending $72,000 a year in today's dollars, your money lasts past age 40.",
    );
  });
});

describe('healthInsuranceText', () => {
  const joined = (t: ReturnType<typeof healthInsuranceText>) => t && t.lead + t.years + t.middle + t.cost + t.tail;

  it.each([
    [64, false, '1 year', '$12,000'],
    [62, false, '3 years', '$36,000'],
    [55, true, '10 years', '$120,000'],
  ])('retiring at %s (partner %s) leaves %s, roughly %s', (age, partner, years, cost) => {
    const text = healthInsuranceText(age, partner)!;
    expect(text.years).toBe(years);
    expect(text.cost).toBe(cost);
  });

  it('reads as one sentence, with the partner clause only for a couple', () => {
    expect(joined(healthInsuranceText(64, false))).toBe(
      "Retiring at 64 leaves 1 year before Medicare starts at 65. Individual coverage before subsidies commonly runs $800–$1,200 a month — at $1,000/mo that's roughly $12,000 per person in today's dollars. Make sure retirement spending covers it, or add it below as a one-time event per bridge year. This is the most commonly missed line item in early-retirement plans.",
    );
    expect(healthInsuranceText(62, true)!.middle).toBe(
      " before Medicare starts at 65 (your partner needs their own coverage until their 65 too). Individual coverage before subsidies commonly runs $800–$1,200 a month — at $1,000/mo that's roughly ",
    );
  });

  it.each([65, 67])('retiring at %s shows no card', (age) => {
    expect(healthInsuranceText(age, true)).toBeUndefined();
  });
});

describe('actualSpendingText', () => {
  const sample: SpendingEstimate = { monthlyCents: 330307, days: 71, debitCount: 15, transferPairs: 3 };
  const long: SpendingEstimate = { ...sample, days: 120, debitCount: 40 };
  const from = 'from 40 register entries over 120 days (3 transfers between your own accounts excluded). ';

  it.each([
    [72000, 'Your plan assumes $72,000/yr — 82% more than the register shows.'],
    [40000, 'Your plan assumes $40,000/yr — close to reality.'],
    [21800, 'Your plan assumes $21,800/yr — 45% less than the register shows.'],
    [0, 'Your plan has no retirement spending set yet.'],
  ])('against a plan of %s, relative to the register: %s', (planned, verdict) => {
    const text = actualSpendingText(long, planned);
    expect(text.detail).toBe(from + verdict);
    expect([text.monthly, text.yearly, text.use, text.thin, text.annual]).toEqual([
      '$3,303.07/mo ',
      '≈ $39,637/yr',
      'Use $39,637/yr in the plan',
      undefined,
      39637,
    ]);
  });

  it('states a gap of 1,200 times as what it is, not as 100%', () => {
    const small = { ...long, monthlyCents: 500 }; // $60 a year
    expect(actualSpendingText(small, 72000).detail).toMatch(/— 119900% more than the register shows\.$/);
  });

  it.each([
    ['71 days but 15 entries', sample],
    ['40 entries but 59 days', { ...long, days: 59 }],
  ])('calls a register of %s too thin and offers no figure for the plan', (_case, estimate) => {
    const text = actualSpendingText(estimate, 72000);
    expect(text.use).toBeUndefined();
    expect(text.thin).toBe(
      'Too little register to plan on yet — an estimate needs at least 60 days and 20 spending entries. Keep the Banking register going and this figure firms up.',
    );
    expect(text.detail).toMatch(/— 82% more than the register shows\.$/);
  });

  it.each([
    [1, 'from 15 register entries over 71 days (1 transfer between your own accounts excluded). '],
    [0, 'from 15 register entries over 71 days. '],
  ])('%s transfer pairs read in the parenthesis, or none', (pairs, lead) => {
    expect(actualSpendingText({ ...sample, transferPairs: pairs }, 0).detail).toBe(
      `${lead}Your plan has no retirement spending set yet.`,
    );
  });

  it('takes up to 10% either way of the register as close to reality, and more as a difference', () => {
    // 12 × 3,000.00 = 36,000 a year.
    const estimate = { ...long, monthlyCents: 300000 };
    expect(actualSpendingText(estimate, 39600).detail).toMatch(/close to reality\.$/);
    expect(actualSpendingText(estimate, 32400).detail).toMatch(/close to reality\.$/);
    expect(actualSpendingText(estimate, 32000).detail).toMatch(/— 11% less than the register shows\.$/);
    expect(actualSpendingText(estimate, 40000).detail).toMatch(/— 11% more than the register shows\.$/);
  });
});

describe('moneyOrDash', () => {
  it.each([
    [0, '—'],
    [112173.65, '$112,174'],
    [-5, '\u2212$5'],
  ])('%s reads %s', (amount, text) => {
    expect(moneyOrDash(amount)).toBe(text);
  });
});

describe('planFigures', () => {
  it('takes the retirement row, the gap and the net worth of the sample household', () => {
    const app = sampleFigureApp();
    const figures = planFigures(app);
    expect(figures.retirementYear).toBe(2041);
    expect(figures.retirementRow).toMatchObject<Partial<ProjectionRow>>({ age: 62, phase: 'Go-go' });
    expect(figures.firstShort).toBeUndefined();
    expect(figures.gap).toBeCloseTo(72000, 6);
    // 279,400 retirement + 87,740 stocks + the three registers (the pounds at 1.27).
    expect(figures.netWorth).toBeCloseTo(409444.366, 3);
  });
});
