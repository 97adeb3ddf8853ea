// What the opening screen says when the data cannot be opened. A data file that SQLite does not
// recognise, or one a newer version wrote, is a failure a user can act on (a launch backup
// holds a good copy), so each gets its own words; a failure of the disk or folder holding the
// data is said in the shell's own words, which name the data folder; every other failure is
// shown in plain words.
import { isUserError } from '../model/user-error';
import { plainFailureText, storageFailureText } from './widgets';
import type { DataLocation } from '../native/data-location';

// SQLite's words for a file that is not (or no longer) a database it can read.
const DAMAGED = /file is not a database|database disk image is malformed|file is encrypted/i;

export interface OpeningFailureText {
  /** The first line, in the bad colour. */
  headline: string;
  /** What happened and where to look; empty for a failure without more to say. */
  detail: string[];
}

function failureDetail(failure: unknown): string {
  return failure instanceof Error ? failure.message : String(failure);
}

/** The wording of the opening screen for a failure, naming the folders when they are known; logs nothing. */
export function openingFailureText(failure: unknown, place: DataLocation | null): OpeningFailureText {
  const detail = failureDetail(failure);
  // A full disk, a folder that cannot be written, a data file that is a folder: the shell's
  // words already name the folder.
  const storage = storageFailureText(failure);
  if (storage !== null) return { headline: storage, detail: [] };
  const file = place ? `The data file tallowmere.db in ${place.dataDir}` : 'The data file tallowmere.db';
  const backups = place ? `in ${place.backupDir}` : 'in the backups folder beside the data file';
  const launchCopies =
    `A copy of your data is taken at every launch; the last ten are ${backups}. To go back to one, quit ` +
    'Tallowmere, copy it in place of tallowmere.db, and try again.';
  // The Store's own reasons for not opening (a newer version's data) are written for the user.
  if (isUserError(failure)) {
    return { headline: failure.message, detail: [`${file} has not been changed.`, launchCopies] };
  }
  if (!DAMAGED.test(detail)) {
    return { headline: `Something went wrong opening your data: ${plainFailureText(failure)}`, detail: [] };
  }
  return {
    headline: 'Tallowmere could not open its data file.',
    detail: [`${file} is damaged or is not a Tallowmere database. Nothing has been deleted or overwritten.`, launchCopies],
  };
}
