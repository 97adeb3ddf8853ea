import { describe, expect, it } from 'vitest';
import { LOAN_PRESETS, loanPayment, loanSummary } from './loan';

const cents = (n: number) => Math.round(n * 100) / 100;

describe('loan calculator', () => {
  it('prices a 30-year mortgage and an interest-free loan', () => {
    const mortgage = loanSummary(350000, 70000, 6.5, 360);
    expect([mortgage.principal, cents(mortgage.monthly), cents(mortgage.totalPaid), cents(mortgage.totalInterest)]).toEqual([
      280000, 1769.79, 637124.57, 357124.57,
    ]);
    expect(loanSummary(12000, 0, 0, 24)).toEqual({ principal: 12000, monthly: 500, totalPaid: 12000, totalInterest: 0 });
  });

  it.each([
    ['no months', 1000, 5, 0, 0],
    ['no principal', 0, 5, 12, 0],
    ['a negative principal', -10, 5, 12, 0],
    ['no rate', 1200, 0, 12, 100],
  ])('pays the right monthly amount with %s', (_name, principal, rate, months, payment) => {
    expect(loanPayment(principal, rate, months)).toBe(payment);
  });

  it('costs nothing when the down payment exceeds the price or is missing with no price', () => {
    expect(loanSummary(10000, 15000, 7, 60)).toEqual({ principal: 0, monthly: 0, totalPaid: 0, totalInterest: 0 });
    expect(loanSummary(undefined, undefined, 7, 60).principal).toBe(0);
  });

  it('offers the four presets in order', () => {
    expect(Object.entries(LOAN_PRESETS).map(([key, p]) => [key, p.rate, p.months, p.goalLabel])).toEqual([
      ['mortgage30', 6.5, 360, 'House down payment'],
      ['mortgage15', 6, 180, 'House down payment'],
      ['auto', 7, 60, 'Car down payment'],
      ['custom', 6, 120, 'Down payment'],
    ]);
    expect(LOAN_PRESETS.mortgage15.note).toBe(LOAN_PRESETS.mortgage30.note);
  });
});
