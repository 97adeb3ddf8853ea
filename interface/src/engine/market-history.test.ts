import { describe, expect, it } from 'vitest';
import { marketHistory, realPortfolioReturns } from './market-history';

// Worked by hand from the monthly file's rows: January prices, the mean of the year's twelve
// dividends, the January yields (a par bond sold as a 9-year bond) and January consumer prices.
const bond = (y0: number, y1: number) => y0 + (y0 / y1) * (1 - Math.pow(1 + y1, -9)) + Math.pow(1 + y1, -9) - 1;
const HAND_COMPUTED = [
  {
    year: 1929,
    stocks: 21.71 / 24.86 - 1 + 10.98 / 12 / 24.86,
    bonds: bond(0.036, 0.0329),
    inflation: 17.1 / 17.1 - 1,
  },
  {
    year: 1966,
    stocks: 84.45 / 93.32 - 1 + 33.96 / 12 / 93.32,
    bonds: bond(0.0461, 0.0458),
    inflation: 32.9 / 31.8 - 1,
  },
  {
    year: 2008,
    stocks: 865.58 / 1378.76 - 1 + 342.09 / 12 / 1378.76,
    bonds: bond(0.0374, 0.0252),
    inflation: 211.14 / 211.08 - 1,
  },
];

describe('marketHistory', () => {
  it.each(HAND_COMPUTED)('holds $year as worked by hand', (expected) => {
    const row = marketHistory.find((y) => y.year === expected.year)!;
    expect(row.stocks).toBeCloseTo(expected.stocks, 5);
    expect(row.bonds).toBeCloseTo(expected.bonds, 5);
    expect(row.inflation).toBeCloseTo(expected.inflation, 5);
  });

  it('runs from 1871 without a gap to the last year the data is complete', () => {
    expect(marketHistory[0].year).toBe(1871);
    expect(marketHistory.at(-1)!.year).toBe(2022);
    expect(marketHistory.every((y, i) => y.year === 1871 + i)).toBe(true);
  });
});

describe('realPortfolioReturns', () => {
  it('mixes stocks and bonds by the stock share and takes the year’s inflation out', () => {
    const year = { year: 2000, stocks: 0.2, bonds: 0.04, inflation: 0.1 };
    const [mixed, allStocks, allBonds] = [60, 100, 0].map((share) => realPortfolioReturns([year], share)[0]);
    expect(mixed).toBeCloseTo((1 + 0.6 * 0.2 + 0.4 * 0.04) / 1.1 - 1, 12);
    expect(allStocks).toBeCloseTo(1.2 / 1.1 - 1, 12);
    expect(allBonds).toBeCloseTo(1.04 / 1.1 - 1, 12);
    expect(realPortfolioReturns([year], 150)[0]).toBe(allStocks);
  });
});
