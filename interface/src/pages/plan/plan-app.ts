// What the Plan page and its printed summary use of the `app` object.
import type { App } from '../../app/app-data';

/** The snapshot and its projection, the plan edit and the one-time events; nothing of banking. */
export type PlanApp = Pick<
  App,
  'data' | 'rows' | 'quick' | 'planInput' | 'baseYear' | 'patchDoc' | 'upsertEvent' | 'deleteEvent' | 'readRegisters'
>;
