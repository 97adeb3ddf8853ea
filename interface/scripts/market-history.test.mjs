import { existsSync, readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { DEFAULT_SOURCE, TABLE_MODULE, tableModuleText, yearlyTable } from './market-history.mjs';

const HEADER = 'Date,SP500,Dividend,Earnings,Consumer Price Index,Long Interest Rate,Real Price,Real Dividend,Real Earnings,PE10';

/** A CSV line in the file's layout; the columns the table does not read are filler. */
const line = (date, price, dividend, cpi, yieldPercent) => `${date},${price},${dividend},1.0,${cpi},${yieldPercent},0,0,0,0`;

/** 1929 as the file has it: January prices, the twelve dividends, January 1930. */
const year1929 = [
  line('1929-01-01', 24.86, 0.86, 17.1, 3.6),
  ...[0.87, 0.88, 0.89, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97].map((d, i) =>
    line(`1929-${String(i + 2).padStart(2, '0')}-01`, 30, d, 17.3, 3.5),
  ),
  line('1930-01-01', 21.71, 0.97, 17.1, 3.29),
];

describe('yearlyTable', () => {
  it('builds a year January to January from the price, the mean dividend, the yields and prices', () => {
    const meanDividend = (0.86 + 0.87 + 0.88 + 0.89 + 0.9 + 0.91 + 0.92 + 0.93 + 0.94 + 0.95 + 0.96 + 0.97) / 12;
    const discount = Math.pow(1.0329, -9);
    const [row, ...rest] = yearlyTable([HEADER, ...year1929].join('\n'));
    expect(rest).toEqual([]); // 1930 has no January 1931
    expect(row.year).toBe(1929);
    expect(row.stocks).toBeCloseTo(21.71 / 24.86 - 1 + meanDividend / 24.86, 6);
    expect(row.bonds).toBeCloseTo(0.036 + (0.036 / 0.0329) * (1 - discount) + discount - 1, 6);
    expect(row.inflation).toBe(0);
  });

  it('leaves out a year with a month missing or written as 0, and reads CRLF lines', () => {
    const gap = year1929.filter((l) => !l.startsWith('1929-06'));
    expect(yearlyTable([HEADER, ...gap].join('\r\n'))).toEqual([]);
    const zeroed = year1929.map((l) => (l.startsWith('1930-01') ? line('1930-01-01', 21.71, 0, 0, 0) : l));
    expect(yearlyTable([HEADER, ...zeroed].join('\n'))).toEqual([]);
  });

  it('names a missing column', () => {
    expect(() => yearlyTable('Date,SP500\n1929-01-01,24.86')).toThrow('the market file has no "Dividend" column');
  });

  // The monthly file lives beside the project, not in the repository: a clean clone checks
  // only the committed table's own tests.
  it.skipIf(!existsSync(DEFAULT_SOURCE))(
    'the committed table is what the monthly file beside the project gives (skipped when ../shared is absent)',
    () => {
      const written = tableModuleText(yearlyTable(readFileSync(DEFAULT_SOURCE, 'utf8')));
      expect(readFileSync(TABLE_MODULE, 'utf8')).toBe(written);
    },
  );
});
