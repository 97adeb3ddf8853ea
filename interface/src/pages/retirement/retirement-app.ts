// What the Retirement page uses of the `app` object.
import type { App } from '../../app/app-data';

/** The snapshot and plan input, the plan edit, and the retirement-account edits. */
export type RetirementApp = Pick<App, 'data' | 'planInput' | 'baseYear' | 'patchDoc' | 'upsertCustom' | 'deleteCustom'>;
