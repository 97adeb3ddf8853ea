// The one way a failure becomes words on the screen. Messages written for users pass through;
// everything else (SQLite's text, JSON.parse's, a TypeError) is logged with its detail and
// replaced by a plain sentence that names what a user can do about it.
import { isUserError } from '../../model/user-error';

/** Plain words for the internal failures a user can meet, checked in order. */
const PLAIN_WORDS: readonly [pattern: RegExp, text: string][] = [
  [/file is not a database|database disk image is malformed/i, 'the data file is damaged or is not a Tallowmere database'],
  [/database is locked|SQLITE_BUSY/i, 'the data file is busy — try again in a moment'],
  [/database or disk is full|disk I\/O error|readonly database/i, 'the data could not be written to disk (is the disk full or read-only?)'],
  [/constraint failed/i, 'the data breaks one of the rules it must follow, so nothing was changed'],
  [/JSON/i, 'the text is not valid JSON'],
];

const UNEXPECTED = 'something unexpected went wrong (the details are in the console)';

function internalText(failure: unknown): string {
  if (failure instanceof Error) return `${failure.name}: ${failure.message}`;
  return String(failure);
}

/** The plain text of a failure, without logging; for callers that log themselves. */
export function plainFailureText(failure: unknown): string {
  if (isUserError(failure)) return failure.message;
  const internal = internalText(failure);
  return PLAIN_WORDS.find(([pattern]) => pattern.test(internal))?.[1] ?? UNEXPECTED;
}

/** The text a user reads for any failure; internal detail goes to the console. */
export function failureText(failure: unknown): string {
  if (!isUserError(failure)) console.error('[tallowmere]', failure);
  return plainFailureText(failure);
}
