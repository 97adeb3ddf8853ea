import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ReaderAnswer, ReaderRequest } from './read-off-thread';
import { readForStaging } from './stage-reading';
import type { StageInput } from './types';

type Handler<T> = ((event: { data: T }) => void) | null;

/**
 * A worker on this thread: the real worker module runs with a stand-in `self`, and each message
 * either way arrives as a task of its own, as across threads.
 */
function threadWorker(started: ThreadWorkerLike[]) {
  return class ThreadWorker implements ThreadWorkerLike {
    onmessage: Handler<ReaderAnswer> = null;
    onerror = null;
    readonly asked: ReaderRequest[] = [];
    private readonly ready: Promise<NonNullable<Handler<ReaderRequest>>>;

    constructor() {
      started.push(this);
      const scope = {
        onmessage: null as Handler<ReaderRequest>,
        postMessage: (data: ReaderAnswer) => void setTimeout(() => this.onmessage?.({ data })),
      };
      vi.stubGlobal('self', scope);
      this.ready = import('./stage-reading.worker').then(() => scope.onmessage!);
    }

    postMessage(data: ReaderRequest): void {
      this.asked.push(data);
      void this.ready.then((handle) => setTimeout(() => handle({ data })));
    }

    terminate(): void {}
  };
}

interface ThreadWorkerLike {
  readonly asked: ReaderRequest[];
}

// The shell's content policy refuses some workers at construction; so does this stand-in.
class RefusedWorker {
  constructor() {
    throw new DOMException('The operation is insecure.', 'SecurityError');
  }
}

const INPUT: StageInput = {
  accountId: 'chk',
  filename: 'may.csv',
  text: ['Date,Description,Amount', '2026-05-01,Coffee,-3.50', '2026-05-02,Pay,1000.00', 'someday,Broken,1.00'].join('\n'),
};

beforeEach(() => {
  // The worker is the module's for the whole session: each case starts a session afresh.
  vi.resetModules();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe('starting the statement reader ahead of the first file', () => {
  it.each([
    { platform: 'with workers', workers: 'run', readsInWorker: true },
    { platform: 'with workers refused at start', workers: 'refused', readsInWorker: false },
    { platform: 'without workers (Node)', workers: 'none', readsInWorker: false },
  ] as const)('starts at most one worker however often asked, and a staging right after reads the same, $platform', async ({ workers, readsInWorker }) => {
    const started: ThreadWorkerLike[] = [];
    if (workers !== 'none') {
      vi.stubGlobal('window', globalThis);
      vi.stubGlobal('Worker', workers === 'run' ? threadWorker(started) : RefusedWorker);
    }
    const { readForStagingOffThread, startStatementReader } = await import('./read-off-thread');

    startStatementReader();
    startStatementReader();
    expect(started).toHaveLength(readsInWorker ? 1 : 0);
    expect(console.error).toHaveBeenCalledTimes(workers === 'refused' ? 1 : 0);

    const reading = await readForStagingOffThread(INPUT);
    expect(reading).toEqual(readForStaging(INPUT));
    expect(reading.parsed.entries).toHaveLength(2);
    expect(reading.parsed.issues).toHaveLength(1);
    // The reading went to the worker started ahead, and no other was started for it.
    expect(started).toHaveLength(readsInWorker ? 1 : 0);
    expect(started[0]?.asked).toEqual(readsInWorker ? [{ id: 0, input: INPUT }] : undefined);
    expect(console.error).toHaveBeenCalledTimes(workers === 'refused' ? 1 : 0);
  });
});
