// The Goals page's records and figures: new goals, what a goal card shows and stores, bar colours.
import { goalProgress } from '../../engine/goal-progress';
import type { Goal } from '../../model/records';
import { toCents } from '../../model/to-cents';

/** A new goal's target: 10,000.00 in the home currency. */
export const NEW_GOAL_TARGET_CENTS = 1_000_000;
/** Years from the base year a new goal is due, and the year offered to a goal without one. */
export const DEFAULT_GOAL_YEARS = 2;

/** The goal "+ Add goal" appends: 10,000 due two years from the base year. */
export function newGoal(id: string, baseYear: number): Goal {
  return {
    id,
    label: 'New goal',
    targetCents: NEW_GOAL_TARGET_CENTS,
    currentCents: 0,
    deadlineYear: suggestedDeadline(baseYear),
  };
}

/** Two years from the base year: a new goal's year, and the hint in an empty "By year" field. */
export function suggestedDeadline(baseYear: number): number {
  return baseYear + DEFAULT_GOAL_YEARS;
}

/** Bars alternate by position: first, third, … in the good colour, the others in the bad one. */
export function goalBarTone(index: number): 'good' | 'bad' {
  return index % 2 === 0 ? 'good' : 'bad';
}

export interface GoalFigures {
  /** Amounts in units; goals are held in cents. */
  target: number;
  saved: number;
  /** The goal's own year, null when it has none: the field shows what is stored, nothing else. */
  year: number | null;
  /** The year suggested, as a hint, in the empty field of a goal without one. */
  suggestedYear: number;
  /** The bar's fill in percent. */
  progress: number;
}

/** What a goal card shows. */
export function goalFigures(goal: Goal, baseYear: number): GoalFigures {
  return {
    target: goal.targetCents / 100,
    saved: goal.currentCents / 100,
    year: goal.deadlineYear,
    suggestedYear: suggestedDeadline(baseYear),
    progress: goalProgress(goal.currentCents, goal.targetCents),
  };
}

/** The goal with an amount typed in units stored as cents. */
export function withAmount(goal: Goal, key: 'targetCents' | 'currentCents', units: number): Goal {
  return { ...goal, [key]: toCents(units) };
}
