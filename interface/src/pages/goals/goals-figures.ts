// The Goals page's records and figures: new goals, what a goal card shows and stores, bar colours.
import { goalProgress } from '../../engine/goal-progress';
import type { Goal } from '../../model/records';
import { toCents } from '../../model/to-cents';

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

/** What a goal card shows: amounts in units (goals are held in cents), the year, the bar's fill in percent. */
export function goalFigures(goal: Goal, baseYear: number): { target: number; saved: number; year: number; progress: number } {
  return {
    target: goal.targetCents / 100,
    saved: goal.currentCents / 100,
    year: shownDeadline(goal, baseYear),
    progress: goalProgress(goal.currentCents, goal.targetCents),
  };
}

/** The goal with an amount typed in units stored as cents. */
export function withAmount(goal: Goal, key: 'targetCents' | 'currentCents', units: number): Goal {
  return { ...goal, [key]: toCents(units) };
}
