// What the opening screen says when the data cannot be opened. A data file that SQLite does not
// recognise is the one failure a user can act on (a launch backup holds a good copy), so it
// gets its own words; every other failure is shown in plain words.
import { plainFailureText } from './widgets';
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
  if (!DAMAGED.test(failureDetail(failure))) {
    return { headline: `Something went wrong opening your data: ${plainFailureText(failure)}`, detail: [] };
  }
  const file = place ? `The data file tallowmere.db in ${place.dataDir}` : 'The data file tallowmere.db';
  const backups = place ? `in ${place.backupDir}` : 'in the backups folder beside the data file';
  return {
    headline: 'Tallowmere could not open its data file.',
    detail: [
      `${file} is damaged or is not a Tallowmere database. Nothing has been deleted or overwritten.`,
      `A copy of your data is taken at every launch; the last ten are ${backups}. To go back to one, quit ` +
        'Tallowmere, copy it in place of tallowmere.db, and try again.',
    ],
  };
}
