// What the application needs of its backend: the Store inside the shell, the in-memory preview
// store in a browser. Both offer the Store's methods with the same arguments and results.
import type { IssueResolution, RollbackMode, StageInput } from './import/pipeline';
import type { Store } from './store';

export type { IssueResolution, RollbackMode, StageInput };

/** The Store's methods the interface may call; `toPlanInput` is the Store's own. */
export type DataClient = Omit<Store, 'toPlanInput'>;
