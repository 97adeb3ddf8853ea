// Posting every recurring entry the launches left due, in one write through the Store, awaited
// as every rule change is; undone by removing exactly the entries it wrote and giving each rule
// the next date it had, in one write too. Entries typed or imported meanwhile are never touched.
import { utcToday } from '../../model/utc-today';
import type { BacklogProgress } from '../../store/recurring-backlog';
import type { UndoUnit } from '../undo/undo-journal';
import type { StateAccess } from '../methods/state-access';

/** Posts the account's backlog and re-reads its register; returns how many and its undo (null when nothing was due). */
export async function postRecurringBacklog(
  state: StateAccess,
  accountId: string,
  onProgress?: BacklogProgress,
): Promise<{ posted: number; unit: UndoUnit | null }> {
  const { client } = state;
  const posting = await client.postRecurringBacklog(accountId, utcToday(), onProgress);
  await state.rereadRegister(accountId);
  if (posting.posted === 0) return { posted: 0, unit: null };
  const count = posting.posted.toLocaleString('en-US');
  return {
    posted: posting.posted,
    unit: {
      label: `Posted ${count} recurring ${posting.posted === 1 ? 'entry' : 'entries'}`,
      async undo() {
        await client.undoRecurringBacklog(posting);
        await state.rereadRegister(accountId);
      },
    },
  };
}
