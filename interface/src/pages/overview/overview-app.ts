// What the Overview page uses of the `app` object.
import type { App } from '../../app/app-data';

/** The snapshot and what is derived from it, and its writes: loading the sample household, deleting a record the load left out. */
export type OverviewApp = Pick<App, 'data' | 'rows' | 'quick' | 'planInput' | 'baseYear' | 'importBackup' | 'deleteLeftOut'>;
