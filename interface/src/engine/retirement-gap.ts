// The gap between planned spending and guaranteed income in the first retirement year.
import type { PlanInput } from '../model/plan-document';
import type { ProjectionRow } from './projection';
import { retirementIndex } from './retirement-index';

/**
 * The first retirement year's spending not covered by guaranteed income, in today's money;
 * undefined when the projection has no retirement year at the retirement age.
 */
export function retirementGap(rows: readonly ProjectionRow[], plan: PlanInput): number | undefined {
  if (rows.length === 0) return undefined;
  const yearsAhead = plan.profile.retirementAge - plan.profile.age;
  const row = rows[retirementIndex(plan.profile, rows.length)];
  if (!row || row.phase === 'Working') return undefined;
  const gap = Math.max(0, row.spend - row.income);
  // Retired already: the first row is this year's money, which is today's money.
  if (yearsAhead < 0) return gap;
  const inflation = (plan.assumptions.inflation || 0) / 100;
  return gap / Math.pow(1 + inflation, yearsAhead);
}
