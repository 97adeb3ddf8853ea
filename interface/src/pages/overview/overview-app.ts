// What the Overview page uses of the `app` object.
import type { App } from '../../app/app-data';

/** The snapshot and what is derived from it, and the one write: loading the sample household. */
export type OverviewApp = Pick<App, 'data' | 'rows' | 'quick' | 'planInput' | 'baseYear' | 'importBackup'>;
