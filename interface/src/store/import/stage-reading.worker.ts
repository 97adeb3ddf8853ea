// The worker that reads statements for staging away from the page's thread, one request after
// another for the whole session. It answers each with the entries and issues in slices, then the
// rest of the reading, or the failure with its name, so the page raises the same error. A slice
// crosses as JSON text: cloning 10,000 entries as objects took 29-37 ms in the web view, writing
// and reading them as JSON 8-15 ms.
import { isUserError } from '../../model/user-error';
import type { ReaderAnswer, ReaderRequest } from './read-off-thread';
import { readForStaging } from './stage-reading';

/** Rows per message: each slice is taken in by the page as a task of its own. */
const SLICE = 10_000;

function answer(message: ReaderAnswer): void {
  self.postMessage(message);
}

self.onmessage = (event: MessageEvent<ReaderRequest>) => {
  const { id, input } = event.data;
  try {
    const reading = readForStaging(input);
    const { entries, issues } = reading.parsed;
    for (let at = 0; at < entries.length; at += SLICE) answer({ id, entries: JSON.stringify(entries.slice(at, at + SLICE)) });
    for (let at = 0; at < issues.length; at += SLICE) answer({ id, issues: JSON.stringify(issues.slice(at, at + SLICE)) });
    answer({ id, reading: { ...reading, parsed: { ...reading.parsed, entries: [], issues: [] } } });
  } catch (failure) {
    const error = failure instanceof Error ? failure : new Error(String(failure));
    answer({ id, failure: { name: error.name, message: error.message, user: isUserError(failure) } });
  }
};
