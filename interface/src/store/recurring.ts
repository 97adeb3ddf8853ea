// Date stepping of recurring register rules, on calendar dates only (no clock, no time zone).
import type { Frequency, RecurringRule } from '../model/records';

/** The most entries one rule posts in one call; a rule further behind catches up next time. */
export const RECURRING_POST_LIMIT = 120;

function daysInMonth(year: number, month: number): number {
  const date = new Date(0);
  // setUTCFullYear, unlike Date.UTC, does not map years 0–99 onto the 1900s.
  date.setUTCFullYear(year, month, 0);
  return date.getUTCDate();
}

function formatDate(year: number, month: number, day: number): string {
  return `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

function addDays(year: number, month: number, day: number, days: number): string {
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day + days);
  return formatDate(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate());
}

/**
 * The occurrence after `date`. Monthly and yearly rules aim for `anchorDay` (0: the date's own
 * day) capped at the month's length; the anchor, not the capped day, carries to the next step.
 */
export function nextOccurrence(date: string, frequency: Frequency, anchorDay: number): string {
  const [year, month, day] = date.split('-').map(Number);
  if (frequency === 'weekly') return addDays(year, month, day, 7);
  if (frequency === 'biweekly') return addDays(year, month, day, 14);
  const [targetYear, targetMonth] =
    frequency === 'monthly' ? (month === 12 ? [year + 1, 1] : [year, month + 1]) : [year + 1, month];
  const wanted = anchorDay === 0 ? day : anchorDay;
  return formatDate(targetYear, targetMonth, Math.min(wanted, daysInMonth(targetYear, targetMonth)));
}

/**
 * The rule's due dates up to and including `through`, at most `limit` of them, and the first
 * occurrence not returned (the next date to store).
 */
export function dueOccurrences(
  rule: Pick<RecurringRule, 'nextDate' | 'frequency' | 'anchorDay'>,
  through: string,
  limit = RECURRING_POST_LIMIT,
): { dates: string[]; nextDate: string } {
  const dates: string[] = [];
  let current = rule.nextDate;
  while (current <= through && dates.length < limit) {
    dates.push(current);
    current = nextOccurrence(current, rule.frequency, rule.anchorDay);
  }
  return { dates, nextDate: current };
}
