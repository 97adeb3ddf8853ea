// A launch copy opened for reading, as a connection the Store's read code can query (entry
// counts, PRAGMA user_version, net worth); the shell refuses every write through it.
import { closeLaunchCopy, openLaunchCopy } from '../native/launch-copies';
import { QueuedConnection } from './queued-connection';
import type { SqlConnection } from './sql';
import { shellTransport } from './shell-db';

/** A read-only connection to one launch copy; close it when done. */
export class LaunchCopyDb extends QueuedConnection {
  private constructor(readonly handle: string) {
    super(shellTransport(handle));
  }

  /** Opens the copy the shell lists under `name`. */
  static async open(name: string): Promise<LaunchCopyDb> {
    return new LaunchCopyDb(await openLaunchCopy(name));
  }

  /** Lets go of the copy once the calls already queued have run. */
  close(): Promise<void> {
    return this.exclusive(() => closeLaunchCopy(this.handle));
  }
}

/** Reads from the copy with `read`, then lets go of it whatever happened. */
export async function readLaunchCopy<T>(name: string, read: (db: SqlConnection) => Promise<T>): Promise<T> {
  const db = await LaunchCopyDb.open(name);
  try {
    return await read(db);
  } finally {
    await db.close().catch((failure: unknown) => console.warn('[tallowmere] launch copy not closed:', failure));
  }
}
