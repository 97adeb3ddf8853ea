import { describe, expect, it } from 'vitest';
import { goalBarTone, goalFigures, newGoal, withAmount } from './goals-figures';

describe('goals figures', () => {
  it('adds a goal of 10,000.00 due two years after the base year', () => {
    expect(newGoal('n1', 2026)).toEqual({ id: 'n1', label: 'New goal', targetCents: 1_000_000, currentCents: 0, deadlineYear: 2028 });
  });

  // The field shows only a stored year; the suggestion two years ahead is a hint, never a value.
  it.each([
    [2031, 2031],
    [null, null],
  ])('a goal due %s shows %s in its year field, with 2028 as the hint', (deadlineYear, shown) => {
    const figures = goalFigures({ ...newGoal('g', 2000), deadlineYear }, 2026);
    expect([figures.year, figures.suggestedYear]).toEqual([shown, 2028]);
  });

  it('alternates the bar colours, good first', () => {
    expect([0, 1, 2, 3, 4].map(goalBarTone)).toEqual(['good', 'bad', 'good', 'bad', 'good']);
  });
});

describe('goalFigures and withAmount', () => {
  it('shows cents as units and the progress of the bar', () => {
    const goal = { ...newGoal('g', 2026), targetCents: 2_500_050, currentCents: 1_250_025, deadlineYear: null };
    expect(goalFigures(goal, 2026)).toEqual({ target: 25_000.5, saved: 12_500.25, year: null, suggestedYear: 2028, progress: 50 });
  });

  it.each([
    ['targetCents', 12_000.505, 1_200_051],
    ['currentCents', 0.125, 13],
    ['currentCents', 19_400, 1_940_000],
  ] as const)('stores %s typed as %d as %i cents, leaving the rest', (key, units, cents) => {
    const goal = newGoal('g', 2026);
    expect(withAmount(goal, key, units)).toEqual({ ...goal, [key]: cents });
  });
});
