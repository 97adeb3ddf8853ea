import { describe, expect, it } from 'vitest';
import type { Frequency } from '../model/records';
import { dueOccurrences, nextOccurrence } from './recurring';

function walk(start: string, frequency: Frequency, anchorDay: number, steps: number): string[] {
  const dates = [start];
  while (dates.length <= steps) dates.push(nextOccurrence(dates[dates.length - 1], frequency, anchorDay));
  return dates;
}

describe('nextOccurrence', () => {
  it.each<[string, string, Frequency, number, string[]]>([
    ['monthly on the 31st keeps aiming for the 31st', '2024-01-31', 'monthly', 31, ['2024-02-29', '2024-03-31', '2024-04-30', '2024-05-31']],
    ['monthly on the 31st in a common year', '2023-01-31', 'monthly', 31, ['2023-02-28', '2023-03-31']],
    ['monthly crosses the year end', '2024-12-15', 'monthly', 15, ['2025-01-15']],
    ['monthly with anchor 0 keeps the current day', '2024-01-31', 'monthly', 0, ['2024-02-29', '2024-03-29']],
    ['yearly on Feb 29', '2024-02-29', 'yearly', 29, ['2025-02-28', '2026-02-28', '2027-02-28', '2028-02-29']],
    ['yearly on a century common year', '2096-02-29', 'yearly', 29, ['2097-02-28', '2098-02-28', '2099-02-28', '2100-02-28']],
    ['biweekly across the year end', '2024-12-25', 'biweekly', 0, ['2025-01-08']],
    ['weekly across a leap day', '2024-02-26', 'weekly', 5, ['2024-03-04']],
  ])('%s', (_, start, frequency, anchor, expected) => {
    expect(walk(start, frequency, anchor, expected.length).slice(1)).toEqual(expected);
  });
});

describe('dueOccurrences', () => {
  const rule = { nextDate: '2024-01-31', frequency: 'monthly' as const, anchorDay: 31 };

  it('includes the through date itself and returns the first date after it', () => {
    expect(dueOccurrences(rule, '2024-04-30')).toEqual({
      dates: ['2024-01-31', '2024-02-29', '2024-03-31', '2024-04-30'],
      nextDate: '2024-05-31',
    });
  });

  it('returns nothing for a rule not yet due', () => {
    expect(dueOccurrences(rule, '2024-01-30')).toEqual({ dates: [], nextDate: '2024-01-31' });
  });

  it('stops at the limit and hands back the first date it did not return', () => {
    const weekly = { nextDate: '2024-01-01', frequency: 'weekly' as const, anchorDay: 0 };
    const { dates, nextDate } = dueOccurrences(weekly, '2030-01-01', 3);
    expect(dates).toEqual(['2024-01-01', '2024-01-08', '2024-01-15']);
    expect(nextDate).toBe('2024-01-22');
  });
});
