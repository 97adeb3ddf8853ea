import { describe, expect, it } from 'vitest';
import { goalProgress } from './goal-progress';

describe('goalProgress', () => {
  it.each([
    [250_000, 1_000_000, 25],
    [0, 1_000_000, 0],
    [1_000_000, 1_000_000, 100],
    [1_500_000, 1_000_000, 100],
    [500, 0, 0],
    [0, 0, 0],
    [-100, 1_000, 0],
    [333, 1_000, 33.3],
  ])('%i of %i cents is %d%%', (current, target, percent) => {
    expect(goalProgress(current, target)).toBeCloseTo(percent, 10);
  });
});
