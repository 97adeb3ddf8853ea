// What the `app` object's methods need of the state that owns the snapshot, and what they add
// to the object together.
import type { ProjectionRow } from '../../engine/projection';
import type { PlanDocument, PlanInput } from '../../model/plan-document';
import type { DataClient } from '../../store/data-client';
import { type App, type AppData, PASS_THROUGH, type PassThrough } from '../app-data';
import type { UndoJournal } from '../undo/undo-journal';

/** What the methods need of the state that owns the snapshot. */
export interface StateAccess {
  readonly client: DataClient;
  data(): AppData;
  planInput(): PlanInput;
  rows(): ProjectionRow[];
  /** Replaces the snapshot with a changed copy. */
  update(change: (data: AppData) => AppData): void;
  /** Issues a write without waiting; a failure raises the banner. */
  background(write: () => Promise<unknown>): void;
  schedulePlanSave(doc: PlanDocument): void;
  /** Issues a plan save still waiting for its timer, at once. */
  saveNow(): void;
  rereadRegister(accountId: string): Promise<void>;
  /** Reads every register the snapshot does not hold yet. */
  readRegisters(): Promise<void>;
  /** The journal of the actions Undo can take back. */
  readonly journal: UndoJournal;
  /** Reads everything again after a replacing write; a failure raises the banner, never the caller's. */
  reloadAll(): Promise<void>;
}

/** Every method of the `app` object: the domains' method tables together. */
export type AppMethods = Omit<App, 'data' | 'native' | 'rows' | 'quick' | 'planInput' | 'baseYear' | 'undoable'>;

/** The pass-through methods bound to the client. */
export function passThroughMethods(client: DataClient): PassThrough {
  const methods: Partial<Record<keyof PassThrough, unknown>> = {};
  for (const name of PASS_THROUGH) methods[name] = client[name].bind(client);
  return methods as PassThrough;
}
