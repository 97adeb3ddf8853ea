// The sample household as the Plan page reads it, with the projection worked out for 2026.
// Test support only.
import type { PlanDocument } from '../../model/plan-document';
import { buildPlanInput } from '../../engine/plan-input';
import { projectPlan } from '../../engine/projection';
import { sampleSnapshot } from '../../engine/sample-household.fixture';
import type { PlanApp } from './plan-app';

export const BASE_YEAR = 2026;

/** The read-only part of the app for the sample household, its plan document edited first. */
export function sampleFigureApp(edit?: (doc: PlanDocument) => void): Pick<PlanApp, 'data' | 'rows' | 'quick' | 'planInput' | 'baseYear'> {
  const snapshot = sampleSnapshot();
  edit?.(snapshot.doc);
  const planInput = buildPlanInput(snapshot);
  return {
    data: { ...snapshot, goals: [], snapshots: [] },
    rows: projectPlan(planInput, BASE_YEAR),
    quick: null,
    planInput,
    baseYear: BASE_YEAR,
  };
}
