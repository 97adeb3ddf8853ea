// Reading a statement for staging in a worker where the platform has one (the window, the
// browser preview), so a 200,000-line file never freezes the page; on the same thread elsewhere
// (Node tests and benchmarks) and whenever a worker cannot be started.
import { UserError } from '../../model/user-error';
import { readForStaging, type StageReading } from './stage-reading';
import { NothingToImport } from './statement-outcome';
import type { StageInput } from './types';

interface WorkerAnswer {
  reading?: StageReading;
  failure?: { name: string; message: string; user: boolean };
}

/** The error the worker reported, as the same kind of error. */
function failureOf({ name, message, user }: NonNullable<WorkerAnswer['failure']>): Error {
  if (name === 'NothingToImport') return new NothingToImport(message);
  return user ? new UserError(message) : new Error(message);
}

/** Starts the reading worker, or undefined where there is none. */
function startWorker(): Worker | undefined {
  if (typeof Worker !== 'function' || typeof window === 'undefined') return undefined;
  try {
    return new Worker(new URL('./stage-reading.worker.ts', import.meta.url), { type: 'module' });
  } catch (failure) {
    console.error('[tallowmere] the statement reader could not start; reading on the page thread:', failure);
    return undefined;
  }
}

/** `readForStaging` in a worker of its own, or on this thread where none can run. */
export function readForStagingOffThread(input: StageInput): Promise<StageReading> {
  const worker = startWorker();
  if (!worker) return Promise.resolve().then(() => readForStaging(input));
  return new Promise<StageReading>((resolve, reject) => {
    let answered = false;
    worker.onmessage = (event: MessageEvent<WorkerAnswer>) => {
      answered = true;
      worker.terminate();
      if (event.data.reading) resolve(event.data.reading);
      else reject(failureOf(event.data.failure ?? { name: 'Error', message: 'the statement reader gave no answer', user: false }));
    };
    // A worker refused by the platform fails before it answers: read here instead.
    worker.onerror = (event) => {
      event.preventDefault();
      worker.terminate();
      if (answered) return;
      console.error('[tallowmere] the statement reader failed to run; reading on the page thread:', event.message);
      try {
        resolve(readForStaging(input));
      } catch (failure) {
        reject(failure);
      }
    };
    worker.postMessage(input);
  });
}
