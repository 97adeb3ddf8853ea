import { describe, expect, it } from 'vitest';
import { percentile, percentileIndex, selectInPlace } from './percentile';
import { mulberry32 } from './random';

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

describe('selectInPlace', () => {
  it('finds the element a full sort puts at k and splits the rest around it', () => {
    const next = mulberry32(5);
    for (let trial = 0; trial < 500; trial++) {
      const n = 1 + Math.floor(next() * 200);
      const withTies = trial % 3 === 0;
      const values = Float64Array.from({ length: n }, () => (withTies ? Math.floor(next() * 4) : next() * 200 - 100));
      const sorted = values.slice().sort();
      const k = Math.floor(next() * n);
      expect(selectInPlace(values, k)).toBe(sorted[k]);
      expect(values.subarray(0, k).every((v) => v <= sorted[k])).toBe(true);
      expect(values.subarray(k + 1).every((v) => v >= sorted[k])).toBe(true);
    }
  });

  it('narrows large ranges by a sample and still finds the element a full sort puts at k', () => {
    const next = mulberry32(11);
    for (let trial = 0; trial < 40; trial++) {
      const n = 601 + Math.floor(next() * 6000);
      const withTies = trial % 4 === 0;
      const values = Float64Array.from({ length: n }, () => (withTies ? Math.floor(next() * 10) : next() * 2e6 - 1e6));
      const lo = Math.floor(next() * 50);
      const k = lo + Math.floor(next() * (n - lo));
      const expected = values.slice(lo).sort()[k - lo];
      const before = values.slice(0, lo);
      expect(selectInPlace(values, k, lo)).toBe(expected);
      expect(values.subarray(0, lo)).toEqual(before);
      expect(values.subarray(lo, k).every((v) => v <= values[k])).toBe(true);
      expect(values.subarray(k + 1).every((v) => v >= values[k])).toBe(true);
    }
  });

  it('searches only the given range', () => {
    const values = Float64Array.from([9, 8, 7, 3, 1, 2, 0]);
    expect(selectInPlace(values, 4, 3, 6)).toBe(2);
    expect([...values.subarray(0, 3)]).toEqual([9, 8, 7]);
    expect(values[6]).toBe(0);
  });
});
