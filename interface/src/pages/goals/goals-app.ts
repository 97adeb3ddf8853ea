// What the Goals page uses of the `app` object.
import type { App } from '../../app/app-data';

/** The goals of the snapshot, the base year for new deadlines, and the two goal edits. */
export type GoalsApp = Pick<App, 'data' | 'baseYear' | 'upsertGoal' | 'deleteGoal'>;
