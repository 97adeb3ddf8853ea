// What the Simulations page uses of the `app` object.
import type { App } from '../../app/app-data';

/** The plan (for its wording and ages), the current projection rows, and the two runs. */
export type SimulationsApp = Pick<App, 'data' | 'rows' | 'baseYear' | 'runMC' | 'replayHistory'>;
