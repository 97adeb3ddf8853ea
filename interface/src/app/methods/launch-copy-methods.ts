// The launch copies the shell keeps: what each holds, read from the copy without opening it for
// writing, and putting one back, after which the application starts over on it.
import { listLaunchCopies, restoreLaunchCopy, type LaunchCopy } from '../../native/launch-copies';
import type { CopySummary } from '../../store/launch-copy-summary';
import { startOver } from '../start-over';
import type { AppMethods } from './state-access';

/** A launch copy with what it holds. */
export type LaunchCopyFacts = LaunchCopy & CopySummary;

const UNREADABLE: CopySummary = { entries: null, netWorth: null };

/** The launch-copy methods; they need nothing of the state, which a restore replaces whole. */
export function launchCopyMethods() {
  return {
    async launchCopies() {
      const copies = await listLaunchCopies();
      if (copies === null) return null;
      // The database code is loaded only now, so it stays out of the first screen's bundle.
      const [{ readLaunchCopy }, { summarizeCopy }] = await Promise.all([
        import('../../db/launch-copy-db'),
        import('../../store/launch-copy-summary'),
      ]);
      const facts: LaunchCopyFacts[] = [];
      // One at a time: each copy is opened, read and let go before the next.
      for (const copy of copies) {
        const summary = await readLaunchCopy(copy.name, summarizeCopy).catch((failure: unknown) => {
          console.warn(`[tallowmere] launch copy ${copy.name} not readable:`, failure);
          return UNREADABLE;
        });
        facts.push({ ...copy, ...summary });
      }
      return facts;
    },
    async restoreLaunchCopy(name: string) {
      await restoreLaunchCopy(name);
      await startOver();
    },
  } satisfies Partial<AppMethods>;
}
