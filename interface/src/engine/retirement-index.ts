// Which projection row, and which calendar year, retirement falls in; the charts mark it, the
// plan and the gap read it.
import type { Profile } from '../model/plan-document';

/**
 * The index of the retirement row: retirement age less current age, kept within the rows, so
 * a retirement already past marks the first row and one beyond the horizon the last; 0 without
 * rows. A fractional age (an old database) rounds up, to the first row at or past retirement.
 */
export function retirementIndex(profile: Pick<Profile, 'age' | 'retirementAge'>, rowCount: number): number {
  if (rowCount <= 0) return 0;
  return Math.min(Math.max(Math.ceil(profile.retirementAge - profile.age), 0), rowCount - 1);
}

/** The calendar year of the retirement age, counted from the base year at the current age. */
export function retirementYear(profile: Pick<Profile, 'age' | 'retirementAge'>, baseYear: number): number {
  return baseYear + profile.retirementAge - profile.age;
}
