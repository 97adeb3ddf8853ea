// What the Portfolio page uses of the `app` object.
import type { App } from '../../app/app-data';

/** The snapshot, the lot edits, and the two ways a sale deposits its proceeds. */
export type PortfolioApp = Pick<App, 'data' | 'upsertStock' | 'deleteStock' | 'upsertCustom' | 'addTxn'>;
