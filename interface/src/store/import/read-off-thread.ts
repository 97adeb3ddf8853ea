// Reading a statement for staging in a worker where the platform has one (the window, the
// browser preview), so a 200,000-line file never freezes the page; on the same thread elsewhere
// (Node tests and benchmarks) and whenever a worker cannot be started.
//
// One worker serves every reading of the session. A worker started afresh for each file loaded
// and compiled the reader again every time: in the shell that was most of the 400 ms a 10,000-row
// statement spent being read. The entries and issues come back in slices, each taken in by a task
// of its own, so taking in 200,000 rows never holds the page's thread in one piece.
import { UserError } from '../../model/user-error';
import { readForStaging, type StageReading, type StagedEntry, type StagedIssue } from './stage-reading';
import { NothingToImport } from './statement-outcome';
import type { StageInput } from './types';

/** A reading asked of the worker; its answers carry the same id. */
export interface ReaderRequest {
  id: number;
  input: StageInput;
}

/** One message from the worker: a slice of entries or issues, then the reading or its failure. */
export interface ReaderAnswer {
  id: number;
  /** A slice of entries as JSON text. */
  entries?: string;
  /** A slice of issues as JSON text. */
  issues?: string;
  /** The reading without its entries and issues, which came before it in slices. */
  reading?: StageReading;
  failure?: { name: string; message: string; user: boolean };
}

interface Pending {
  input: StageInput;
  entries: StagedEntry[];
  issues: StagedIssue[];
  resolve(reading: StageReading): void;
  reject(failure: unknown): void;
}

/** The error the worker reported, as the same kind of error. */
function failureOf({ name, message, user }: NonNullable<ReaderAnswer['failure']>): Error {
  if (name === 'NothingToImport') return new NothingToImport(message);
  return user ? new UserError(message) : new Error(message);
}

/** Reads on this thread: where no worker runs, and for the readings a failed worker left. */
function readHere(pending: Pending): void {
  try {
    pending.resolve(readForStaging(pending.input));
  } catch (failure) {
    pending.reject(failure);
  }
}

function append<T>(into: T[], slice: readonly T[]): void {
  for (const item of slice) into.push(item);
}

let reader: Worker | null | undefined;
let nextId = 0;
const pendingReadings = new Map<number, Pending>();

function answered(event: MessageEvent<ReaderAnswer>): void {
  const { id, entries, issues, reading, failure } = event.data;
  const pending = pendingReadings.get(id);
  if (!pending) return;
  if (entries) return append(pending.entries, JSON.parse(entries) as StagedEntry[]);
  if (issues) return append(pending.issues, JSON.parse(issues) as StagedIssue[]);
  pendingReadings.delete(id);
  if (reading) pending.resolve({ ...reading, parsed: { ...reading.parsed, entries: pending.entries, issues: pending.issues } });
  else pending.reject(failureOf(failure ?? { name: 'Error', message: 'the statement reader gave no answer', user: false }));
}

// A worker refused by the platform fails before it answers: what it was asked is read here, and
// every later reading of the session too.
function failed(event: ErrorEvent): void {
  event.preventDefault();
  console.error('[tallowmere] the statement reader failed to run; reading on the page thread:', event.message);
  reader?.terminate();
  reader = null;
  const left = [...pendingReadings.values()];
  pendingReadings.clear();
  for (const pending of left) readHere(pending);
}

/** The session's reading worker, started on first use; null where none can run. */
function readingWorker(): Worker | null {
  if (reader !== undefined) return reader;
  if (typeof Worker !== 'function' || typeof window === 'undefined') return (reader = null);
  try {
    reader = new Worker(new URL('./stage-reading.worker.ts', import.meta.url), { type: 'module' });
    reader.onmessage = answered;
    reader.onerror = failed;
  } catch (failure) {
    console.error('[tallowmere] the statement reader could not start; reading on the page thread:', failure);
    reader = null;
  }
  return reader;
}

/**
 * Starts the session's reading worker ahead of the first file, if none runs yet, so the file chosen
 * is not kept waiting while the worker loads and compiles the reader. Where none can run it does
 * nothing; a worker that cannot start is reported and the readings stay on this thread, as at first use.
 */
export function startStatementReader(): void {
  readingWorker();
}

/** `readForStaging` in the session's worker, or on this thread where none can run. */
export function readForStagingOffThread(input: StageInput): Promise<StageReading> {
  return new Promise<StageReading>((resolve, reject) => {
    const pending: Pending = { input, entries: [], issues: [], resolve, reject };
    const worker = readingWorker();
    if (!worker) return void Promise.resolve().then(() => readHere(pending));
    const id = nextId++;
    pendingReadings.set(id, pending);
    worker.postMessage({ id, input } satisfies ReaderRequest);
  });
}
