import { describe, expect, it } from 'vitest';
import { fullDate, longDate, monthYear, shortDate } from './date-format';

describe('date formats', () => {
  it.each([
    // kind, input, current year, expected
    ['short', '2026-03-05', 2026, 'Mar 05'],
    ['short', '2097-11-24', 2026, 'Nov 24, 2097'],
    ['short', '2025-12-31', 2026, 'Dec 31, 2025'],
    ['short', '0099-01-02', 2026, 'Jan 02, 99'],
    ['short', '2026-02-30', 2026, '2026-02-30'],
    ['short', 'soon', 2026, 'soon'],
    ['long', '2026-12-16', 0, 'December 16, 2026'],
    ['long', '1997-01-01', 0, 'January 1, 1997'],
    ['full', '2026-12-14', 0, 'Monday, December 14, 2026'],
    ['month', '2026-12-16', 0, 'Dec 2026'],
    ['month', '', 0, ''],
  ] as const)('%s date of %s (year %i) reads %s', (kind, input, year, expected) => {
    const format = { short: (d: string) => shortDate(d, year), long: longDate, full: fullDate, month: monthYear }[kind];
    expect(format(input)).toBe(expected);
  });

  it('reads a calendar date at local noon, so the day never moves', () => {
    expect(longDate('2026-01-01')).toBe('January 1, 2026');
    expect(shortDate('2026-12-31', 2026)).toBe('Dec 31');
  });

  it('shows a timestamp on the local calendar and a Date as itself', () => {
    const noon = new Date(2026, 11, 16, 12);
    expect(longDate(noon)).toBe('December 16, 2026');
    expect(shortDate(noon.toISOString(), 2026)).toBe('Dec 16');
  });
});
