// The Plan page's figures, worked out from the app state at every redraw. The ones the Overview
// shows too (retirement year and row, first shortfall, gap, net worth) come from the same engine
// functions the Overview reads, so the two pages and the printed summary cannot disagree.
import { netWorth } from '../../engine/net-worth';
import { firstShortfall, type Phase, type ProjectionRow } from '../../engine/projection';
import { retirementGap } from '../../engine/retirement-gap';
import { retirementIndex, retirementYear } from '../../engine/retirement-index';
import type { EventKind, OneTimeEvent } from '../../model/records';
import type { PlanApp } from './plan-app';

export interface PlanFigures {
  retirementYear: number;
  /** The row at the retirement age, limited to the projection's first and last rows; none without rows. */
  retirementRow: ProjectionRow | undefined;
  firstShort: ProjectionRow | undefined;
  /** Spending not covered by guaranteed income in the first retirement year, today's money. */
  gap: number | undefined;
  /** Retirement balances, register balances and lot values, in home units. */
  netWorth: number;
}

/** The figures of the plan sentence and the summary, in home-currency units. */
export function planFigures(app: Pick<PlanApp, 'data' | 'rows' | 'planInput' | 'baseYear'>): PlanFigures {
  const { profile } = app.data.doc;
  return {
    retirementYear: retirementYear(profile, app.baseYear),
    retirementRow: app.rows[retirementIndex(profile, app.rows.length)],
    firstShort: firstShortfall(app.rows),
    gap: retirementGap(app.rows, app.planInput),
    netWorth: netWorth(app.data),
  };
}

/** The colour class of a phase in the year-by-year table. */
export function phaseTone(phase: Phase): 'faint' | 'good' | 'warn' | 'bad' {
  switch (phase) {
    case 'Working':
      return 'faint';
    case 'Go-go':
      return 'good';
    case 'Slow-go':
      return 'warn';
    case 'No-go':
      return 'bad';
  }
}

/** A year that falls short is marked bad; otherwise the first retirement year is marked good. */
export function rowTone(row: ProjectionRow, retirementAge: number): 'short' | 'retire' | undefined {
  if (row.short) return 'short';
  return row.age === retirementAge ? 'retire' : undefined;
}

export const EVENT_DIRECTIONS: ReadonlyArray<readonly [EventKind, string]> = [
  ['inflow', 'Money in'],
  ['outflow', 'Money out'],
];

/** What "+ Add event" adds: an outflow of 10,000 five years from now. */
export function newEvent(id: string, baseYear: number): OneTimeEvent {
  return { id, year: baseYear + 5, amount: 10000, kind: 'outflow', label: 'New event' };
}
