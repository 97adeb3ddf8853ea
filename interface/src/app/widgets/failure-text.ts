// The one way a failure becomes words on the screen. Messages written for users pass through;
// everything else (SQLite's text, JSON.parse's, a TypeError) is logged with its detail and
// replaced by a plain sentence that names what a user can do about it.
import { isUserError } from '../../model/user-error';

/** Plain words for the internal failures a user can meet, checked in order. */
const PLAIN_WORDS: readonly [pattern: RegExp, text: string][] = [
  [/file is not a database|database disk image is malformed/i, 'the data file is damaged or is not a Tallowmere database'],
  [/database is locked|SQLITE_BUSY/i, 'the data file is busy — try again in a moment'],
  [/constraint failed/i, 'the data breaks one of the rules it must follow, so nothing was changed'],
  [/JSON/i, 'the text is not valid JSON'],
];

// The shell's own sentences for data that cannot be kept where it lives (a full disk, a data
// folder that cannot be written, a data file that is a folder): written for the user, naming
// the folder, and whole sentences that need no prefix.
const SHELL_STORAGE_WORDS = /^(?:The disk is full, so )?Tallowmere cannot (?:open or save|open|save) its data\b/;
// SQLite's own words for the same, when no shell explained them (a test's database, a bridge
// without its data folder).
const SQLITE_STORAGE_WORDS = /database or disk is full|disk I\/O error|readonly database|unable to open database file/i;
const STORAGE_FALLBACK =
  'Tallowmere cannot save its data: the disk holding it is full, or its data folder or file cannot be written. ' +
  'Free some space or make the folder writable, then try again.';

const UNEXPECTED = 'something unexpected went wrong (the details are in the console)';

function internalText(failure: unknown): string {
  if (failure instanceof Error) return `${failure.name}: ${failure.message}`;
  return String(failure);
}

/**
 * The sentence for a failure of the data's storage (a full disk, a folder or file that cannot
 * be written or is not a file), or null for any other failure. Such a failure is the data's,
 * never the file or the form an action started from, so it is shown without their prefix.
 */
export function storageFailureText(failure: unknown): string | null {
  if (isUserError(failure)) return null;
  const message = failure instanceof Error ? failure.message : String(failure);
  if (SHELL_STORAGE_WORDS.test(message)) return message;
  return SQLITE_STORAGE_WORDS.test(message) ? STORAGE_FALLBACK : null;
}

/** The plain text of a failure, without logging; for callers that log themselves. */
export function plainFailureText(failure: unknown): string {
  if (isUserError(failure)) return failure.message;
  const storage = storageFailureText(failure);
  if (storage !== null) return storage;
  const internal = internalText(failure);
  return PLAIN_WORDS.find(([pattern]) => pattern.test(internal))?.[1] ?? UNEXPECTED;
}

/** The text a user reads for any failure; internal detail goes to the console. */
export function failureText(failure: unknown): string {
  if (!isUserError(failure)) console.error('[tallowmere]', failure);
  return plainFailureText(failure);
}
