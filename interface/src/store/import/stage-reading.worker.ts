// The worker that reads a statement for staging away from the page's thread. It answers one
// message: the reading, or the failure with its name, so the page raises the same error.
import { isUserError } from '../../model/user-error';
import { readForStaging } from './stage-reading';
import type { StageInput } from './types';

self.onmessage = (event: MessageEvent<StageInput>) => {
  try {
    self.postMessage({ reading: readForStaging(event.data) });
  } catch (failure) {
    const error = failure instanceof Error ? failure : new Error(String(failure));
    self.postMessage({ failure: { name: error.name, message: error.message, user: isUserError(failure) } });
  }
};
