import { describe, expect, it } from 'vitest';
import type { StockLot } from '../../model/records';
import { lotGain, lotValue, newLot, sharesRemaining, sharesSold } from './portfolio-figures';

function lot(shares: number, buyPrice: number, currentPrice: number): StockLot {
  return { id: 'l', ticker: 'VOO', shares, buyPrice, currentPrice };
}

describe('lot value and gain', () => {
  it.each([
    [lot(80, 380, 502), 40160, 9760],
    [lot(10, 200, 150), 1500, -500],
    [lot(0, 100, 100), 0, 0],
    [lot(Number.NaN, 100, 100), 0, 0],
  ])('%o is worth %s with a gain of %s', (l, value, gain) => {
    expect(lotValue(l)).toBe(value);
    expect(lotGain(l)).toBe(gain);
  });

  it('starts a new holding empty, in the home currency', () => {
    expect(newLot('n1')).toEqual({ id: 'n1', ticker: '', shares: 0, buyPrice: 0, currentPrice: 0 });
  });
});

describe('share counts of a sale', () => {
  it.each([
    [4, 10, 4],
    [12, 10, 10],
    [-2, 10, 0],
    [Number.NaN, 10, 0],
    [4, -1, -1],
  ])('asking %s of %s sells %s', (asked, held, sold) => {
    expect(sharesSold(asked, held)).toBe(sold);
  });

  it.each([
    [10, 4, 6],
    [0.3, 0.1, 0.2],
    [10, 9.99995, 0.00005],
    [10, 9.9998, 0.0002],
    [0.00015, 0.0001, 0.00005],
    [1e12, 0.5, 999999999999.5],
  ])('%s less %s leaves %s', (held, sold, left) => {
    expect(sharesRemaining(held, sold)).toBe(left);
  });
});
