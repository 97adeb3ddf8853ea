// Editing a register entry, its cleared mark included: the patch merged on screen at once and
// written in the background, which stamps the entry as edited by hand; undone by putting the
// stored row back verbatim, so an entry that was never edited before reads as untouched again
// (an import rollback then treats it as untouched).
import { mergePatch } from '../../model/patch';
import type { TransactionPatch } from '../../model/record-inputs';
import type { UndoUnit } from '../undo/undo-journal';
import type { StateAccess } from '../methods/state-access';
import { quoted, withEntries, withEntryAt } from './entry-lists';
import { imageBeforeChange, restoreImage } from './entry-image';

/** What an edit did, as Undo offers it. */
function editLabel(descr: string, patch: TransactionPatch): string {
  const onlyCleared = Object.keys(patch).every((key) => key === 'cleared');
  if (onlyCleared && patch.cleared !== undefined) return `Marked ${quoted(descr)} ${patch.cleared ? 'cleared' : 'uncleared'}`;
  return `Edited ${quoted(descr)}`;
}

/** Applies the patch; returns its undo, or null when nothing changes. */
export function editEntry(state: StateAccess, id: string, accountId: string, patch: TransactionPatch): UndoUnit | null {
  const list = state.data().txns[accountId] ?? [];
  const at = list.findIndex((t) => t.id === id);
  const before = list[at];
  if (!before || Object.values(patch).every((value) => value === undefined)) return null;
  const image = imageBeforeChange(state, id);
  state.update((d) => withEntries(d, accountId, (d.txns[accountId] ?? []).map((t) => (t.id === id ? mergePatch(t, patch) : t))));
  state.background(() => state.client.updateTransaction(id, patch));
  return {
    label: editLabel(before.descr, patch),
    async undo() {
      state.update((d) => withEntries(d, accountId, withEntryAt(d.txns[accountId] ?? [], before, at)));
      restoreImage(state, image);
    },
  };
}
