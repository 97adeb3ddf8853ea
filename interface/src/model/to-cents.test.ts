import { describe, expect, it } from 'vitest';
import { toCents } from './to-cents';

describe('toCents', () => {
  it.each([
    [0.125, 13],
    [-0.005, 0],
    [-2.675, -267],
    [1.005, 100],
    [-0.5, -50],
    [12.34, 1234],
    [undefined, 0],
    [null, 0],
    [Number.NaN, 0],
  ])('turns %s units into %s cents', (units, cents) => {
    expect(toCents(units)).toBe(cents);
  });
});
