// The copies of the database the shell keeps in its backups folder (one per launch, and one of
// the data a restore replaced): listed, opened for reading, and restored through the shell.
import { UserError } from '../model/user-error';
import { invoke } from './bridge';

/** One copy as the shell lists it. */
export interface LaunchCopy {
  /** The file's name in the backups folder; the only way to name the copy to the shell. */
  name: string;
  /** When the copy was written, ISO 8601 in UTC. */
  modifiedAt: string;
  sizeBytes: number;
}

/** The launch copies, newest first; null from a shell that cannot list them (built before it could). */
export async function listLaunchCopies(): Promise<LaunchCopy[] | null> {
  try {
    return await invoke<LaunchCopy[]>('launch_copies_list');
  } catch (failure) {
    if (failure instanceof Error && failure.message.startsWith('unknown command:')) return null;
    throw failure;
  }
}

/**
 * Opens a copy for reading only; resolves with the connection text the SQL bridge's statement
 * calls take (db/launch-copy-db.ts wraps it as a connection). Any write through it is refused.
 */
export function openLaunchCopy(name: string): Promise<string> {
  return invoke<string>('launch_copy_open', { name });
}

/** Closes a copy opened with openLaunchCopy. */
export async function closeLaunchCopy(handle: string): Promise<void> {
  await invoke<null>('sql_close', { db: handle });
}

/**
 * Saves the current data as a copy, then replaces it with the copy `name` (a copy from a newer
 * version is refused in words); resolves with the name of the copy of what was replaced. The
 * page reloads its data afterwards.
 */
export async function restoreLaunchCopy(name: string): Promise<{ savedAs: string }> {
  try {
    return await invoke<{ savedAs: string }>('launch_copy_restore', { name });
  } catch (failure) {
    // The shell refuses in sentences written for the user (a copy from a newer version, a full
    // disk), so its words are passed on as they are.
    if (failure instanceof Error && failure.message !== '') throw new UserError(failure.message, { cause: failure });
    throw failure;
  }
}
