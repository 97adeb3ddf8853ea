// How the copy of the data the shell takes at every launch went. A copy that could not be made
// is mentioned once a launch: the first page that asks hears of it, later ones do not.
import { insideShell, invoke } from './bridge';

/** The shell's answer to `launch_backup_status`; `error` holds the system's words when `failed`. */
interface LaunchBackupStatus {
  failed: boolean;
  error: string;
}

function isStatus(value: unknown): value is LaunchBackupStatus {
  const status = value as Partial<LaunchBackupStatus> | null;
  return typeof status?.failed === 'boolean' && typeof status.error === 'string';
}

let taken = false;

/**
 * Why this launch's copy could not be made, the first time it is asked for; null on every later
 * call, when the copy was made (or there was no data yet to copy), outside the shell, and from a
 * shell that cannot say.
 */
export async function takeLaunchBackupFailure(): Promise<string | null> {
  if (!insideShell() || taken) return null;
  taken = true;
  try {
    const status = await invoke<unknown>('launch_backup_status');
    return isStatus(status) && status.failed ? status.error || 'no reason given' : null;
  } catch (failure) {
    // An older shell does not know the command; it wrote the failure on standard error only.
    console.info('[tallowmere] launch backup status unknown:', failure);
    return null;
  }
}
