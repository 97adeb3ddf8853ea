// The Goals page's records and figures: new goals, the year a goal is shown with, bar colours.
import type { Goal } from '../../model/records';

/** A new goal's target: 10,000.00 in the home currency. */
export const NEW_GOAL_TARGET_CENTS = 1_000_000;
/** Years from now a goal without a year of its own is shown due. */
export const DEFAULT_GOAL_YEARS = 2;

/** The goal "+ Add goal" appends: 10,000 due two years from the base year. */
export function newGoal(id: string, baseYear: number): Goal {
  return {
    id,
    label: 'New goal',
    targetCents: NEW_GOAL_TARGET_CENTS,
    currentCents: 0,
    deadlineYear: baseYear + DEFAULT_GOAL_YEARS,
  };
}

/** The year in a goal's "By year" field: its own, or two years from the base year. */
export function shownDeadline(goal: Goal, baseYear: number): number {
  return goal.deadlineYear ?? baseYear + DEFAULT_GOAL_YEARS;
}

/** Bars alternate by position: first, third, … in the good colour, the others in the bad one. */
export function goalBarTone(index: number): 'good' | 'bad' {
  return index % 2 === 0 ? 'good' : 'bad';
}
