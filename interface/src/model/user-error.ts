// Failures whose message was written for the people using the program. Parsers, the Store and
// the pages raise these; anything else that fails (SQLite, JSON.parse, a TypeError) is internal
// detail, which the interface logs and replaces by plain words.

/** A failure whose message a user can read as it stands; `cause` may keep the internal detail. */
export class UserError extends Error {
  override name = 'UserError';
}

/** True for a failure raised with a message meant for the user. */
export function isUserError(failure: unknown): failure is UserError {
  return failure instanceof UserError;
}
