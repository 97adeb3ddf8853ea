// The status of the last action on a card: what it says and whether it worked. Each action
// replaces the status before it, so a line never speaks of an older action.
import { failureText, storageFailureText } from './failure-text';

export interface Status {
  kind: 'ok' | 'error' | 'busy';
  text: string;
}

/** An action that worked. */
export function okStatus(text: string): Status {
  return { kind: 'ok', text };
}

/** An action still running. */
export function busyStatus(text: string): Status {
  return { kind: 'busy', text };
}

/**
 * An action that failed: the fixed prefix and the failure in plain words. A failure of the
 * data's storage is its own whole sentence: a prefix such as "Could not read that file: " would
 * blame what the action started from.
 */
export function failedStatus(prefix: string, failure: unknown): Status {
  const text = failureText(failure);
  return { kind: 'error', text: storageFailureText(failure) === null ? prefix + text : text };
}
