import { describe, expect, it } from 'vitest';
import { goalBarTone, newGoal, shownDeadline } from './goals-figures';

describe('goals figures', () => {
  it('adds a goal of 10,000.00 due two years after the base year', () => {
    expect(newGoal('n1', 2026)).toEqual({ id: 'n1', label: 'New goal', targetCents: 1_000_000, currentCents: 0, deadlineYear: 2028 });
  });

  it.each([
    [2031, 2031],
    [null, 2028],
  ])('a goal due %s shows %i in its year field', (deadlineYear, shown) => {
    expect(shownDeadline({ ...newGoal('g', 2000), deadlineYear }, 2026)).toBe(shown);
  });

  it('alternates the bar colours, good first', () => {
    expect([0, 1, 2, 3, 4].map(goalBarTone)).toEqual(['good', 'bad', 'good', 'bad', 'good']);
  });
});
