import { describe, expect, it } from 'vitest';
import { checkDate, DATE_REASON } from './date-rule';

describe('typed dates', () => {
  it.each([
    ['2026-07-05', '2026-07-05'],
    ['1900-01-01', '1900-01-01'],
    ['9999-12-31', '9999-12-31'],
    ['2024-02-29', '2024-02-29'],
  ])('%s is stored as it is', (text, value) => {
    expect(checkDate(text)).toEqual({ ok: true, value });
  });

  it.each([
    ['a five-digit year', '20240-01-01'],
    ['a six-digit year', '275760-09-13'],
    ['a year before 1900', '1899-12-31'],
    ['a three-digit year', '999-01-01'],
    ['no 30th of February', '2026-02-30'],
    ['no 29th of February in a common year', '2025-02-29'],
    ['month 13', '2026-13-01'],
    ['day 0', '2026-01-00'],
    ['another form', '07/05/2026'],
    ['an empty date where none is assumed', ''],
  ])('%s is refused', (_name, text) => {
    expect(checkDate(text)).toEqual({ ok: false, reason: DATE_REASON });
  });

  it('reads an empty date as the given default', () => {
    expect(checkDate('', '2026-12-15')).toEqual({ ok: true, value: '2026-12-15' });
    expect(checkDate('20240-01-01', '2026-12-15').ok).toBe(false);
  });
});
