// Which projection row is the retirement year; the charts mark it and the plan reads it.
import type { Profile } from '../model/plan-document';

/**
 * The index of the retirement row: retirement age less current age, kept within the rows, so
 * a retirement already past marks the first row and one beyond the horizon the last; 0 without rows.
 */
export function retirementIndex(profile: Pick<Profile, 'age' | 'retirementAge'>, rowCount: number): number {
  if (rowCount <= 0) return 0;
  return Math.min(Math.max(profile.retirementAge - profile.age, 0), rowCount - 1);
}
