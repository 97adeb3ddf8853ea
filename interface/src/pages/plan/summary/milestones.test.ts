import { describe, expect, it } from 'vitest';
import type { ProjectionRow } from '../../../engine/projection';
import { sampleFigureApp } from '../plan-test-app.fixture';
import { milestoneMarks, milestoneRows } from './milestones';

/** Rows for the ages given, short from `shortFrom` on. */
function rowsFor(first: number, last: number, shortFrom = Infinity): ProjectionRow[] {
  const rows: ProjectionRow[] = [];
  for (let age = first; age <= last; age++) {
    rows.push({
      age,
      year: 2026 + age - first,
      phase: 'Working',
      income: 0,
      spend: 0,
      wd: 0,
      trad: 0,
      roth: 0,
      taxable: 0,
      total: 0,
      short: age >= shortFrom,
    });
  }
  return rows;
}

const ages = (rows: ProjectionRow[]) => rows.map((row) => row.age);

describe('milestoneRows', () => {
  it('picks both ends, every fifth age, the marks and the first short year', () => {
    // Retirement 62, claim 67, a pension from 65, distributions from 75, money short from 88.
    expect(ages(milestoneRows(rowsFor(47, 95, 88), [62, 67, 65, 75]))).toEqual([
      47, 50, 55, 60, 62, 65, 67, 70, 75, 80, 85, 88, 90, 95,
    ]);
  });

  it.each([
    ['no rows', rowsFor(47, 46), [62], []],
    ['marks outside the projection and absent ones', rowsFor(61, 64), [30, undefined, 99, 63], [61, 63, 64]],
    ['a single row', rowsFor(70, 70, 70), [70], [70]],
  ] as const)('%s', (_case, rows, marks, expected) => {
    expect(ages(milestoneRows(rows, marks))).toEqual(expected);
  });
});

describe('milestoneMarks', () => {
  it('marks retirement, the claim, the pension and the distributions of the sample household', () => {
    const { data } = sampleFigureApp();
    expect(milestoneMarks(data.doc, 2026)).toEqual([62, 67, 65, 75]);
  });

  it('leaves out a pension that pays nothing', () => {
    const { data } = sampleFigureApp((doc) => (doc.accounts.pension.monthlyBenefit = 0));
    // Born 1940: distributions from 72.
    expect(milestoneMarks({ ...data.doc, profile: { ...data.doc.profile, age: 86 } }, 2026)).toEqual([62, 67, 72]);
  });
});
