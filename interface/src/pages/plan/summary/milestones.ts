// Which projection years the printed summary lists: both ends, every fifth age, the ages where
// something starts (retirement, benefits, pension, distributions) and the first year short.
import type { ProjectionRow } from '../../../engine/projection';
import { rmdStartAge } from '../../../engine/rmd';
import type { PlanDocument } from '../../../model/plan-document';

/** The ages the plan's own events mark: retirement, Social Security, the pension when paid, distributions. */
export function milestoneMarks(doc: PlanDocument, baseYear: number): number[] {
  const { profile, socialSecurity, accounts } = doc;
  const marks = [profile.retirementAge, socialSecurity.claimAge];
  if (accounts.pension.monthlyBenefit > 0) marks.push(accounts.pension.startAge);
  marks.push(rmdStartAge(baseYear - profile.age));
  return marks;
}

/** The rows whose age is a milestone, in row order. */
export function milestoneRows(rows: readonly ProjectionRow[], marks: readonly (number | undefined)[]): ProjectionRow[] {
  if (rows.length === 0) return [];
  const first = rows[0].age;
  const last = rows[rows.length - 1].age;
  const chosen = new Set<number>([first, last]);
  for (const mark of marks) {
    if (mark !== undefined && mark >= first && mark <= last) chosen.add(mark);
  }
  for (let age = first; age <= last; age++) {
    if (age % 5 === 0) chosen.add(age);
  }
  const firstShort = rows.find((row) => row.short);
  if (firstShort) chosen.add(firstShort.age);
  return rows.filter((row) => chosen.has(row.age));
}
