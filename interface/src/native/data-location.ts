// Where the shell keeps the data file and the copies it takes at every launch, so that a page
// that cannot open the data can name the folders.
import { insideShell, invoke } from './bridge';

export interface DataLocation {
  dataDir: string;
  backupDir: string;
}

function isDataLocation(value: unknown): value is DataLocation {
  const place = value as Partial<DataLocation> | null;
  return typeof place?.dataDir === 'string' && typeof place.backupDir === 'string';
}

/** The data and launch-backup folders; null outside the shell or from a shell that cannot say. */
export async function dataLocation(): Promise<DataLocation | null> {
  if (!insideShell()) return null;
  try {
    const answer = await invoke<unknown>('data_location');
    return isDataLocation(answer) ? answer : null;
  } catch (failure) {
    // An older shell does not know the command; the screen then words the places generally.
    console.info('[tallowmere] data location unknown:', failure);
    return null;
  }
}
