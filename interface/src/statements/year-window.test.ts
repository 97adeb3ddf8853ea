import { describe, expect, it } from 'vitest';
import { isFarAhead, yearNear } from './year-window';

describe('yearNear', () => {
  it.each<[string, string, string]>([
    ['97', '2026-12-18', '1997'],
    ['24', '2026-12-18', '2024'],
    ['00', '2026-12-18', '2000'],
    ['76', '2026-12-18', '1976'],
    // Ten years ahead is the last year read ahead; the years no statement of the last fifty years
    // or the next ten can mean are read in the past.
    ['36', '2026-12-18', '2036'],
    ['37', '2026-12-18', '1937'],
    ['50', '2026-12-18', '1950'],
    // The window moves with today.
    ['97', '2090-01-01', '2097'],
    ['01', '1995-06-30', '2001'],
    ['06', '1995-06-30', '1906'],
  ])('reads "%s" seen from %s as %s', (digits, today, year) => {
    expect(yearNear(digits, today)).toBe(year);
  });
});

describe('isFarAhead', () => {
  it.each<[string, string, boolean]>([
    ['2027-12-18', '2026-12-18', false],
    ['2027-12-19', '2026-12-18', true],
    ['2097-10-11', '2026-12-18', true],
    ['2026-12-18', '2026-12-18', false],
    ['1997-10-11', '2026-12-18', false],
    // A year after a leap day is the day after 28 February.
    ['2025-03-01', '2024-02-29', true],
    ['2025-02-28', '2024-02-29', false],
  ])('%s seen from %s: %s', (date, today, far) => {
    expect(isFarAhead(date, today)).toBe(far);
  });
});
