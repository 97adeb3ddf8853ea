import { describe, expect, it } from 'vitest';
import { percentile, percentileIndex } from './percentile';

describe('percentile', () => {
  it('takes the element at floor(p × n) of the sorted values and leaves the list in order', () => {
    const values = [5, 1, 3];
    expect([0.1, 0.5, 0.9, 1].map((p) => percentile(values, p))).toEqual([1, 3, 5, 5]);
    expect(values).toEqual([5, 1, 3]);
  });

  it('sorts numerically, not as text', () => {
    expect(percentile([100, 9, -20, 1000], 0.5)).toBe(100);
  });

  it.each([
    [300, [30, 150, 270]],
    [400, [40, 200, 360]],
    [1000, [100, 500, 900]],
  ])('for %s values uses the indexes %j', (n, indexes) => {
    expect([0.1, 0.5, 0.9].map((p) => percentileIndex(n, p))).toEqual(indexes);
  });
});
