// Deleting a register entry: gone from the screen at once, from the Store in the background;
// undone by putting the stored row back verbatim (id, import id, creation and edit times) and
// the entry back at its place in the list.
import type { UndoUnit } from '../undo/undo-journal';
import type { StateAccess } from '../methods/state-access';
import { quoted, withEntries, withEntryAt } from './entry-lists';
import { imageBeforeChange, restoreImage } from './entry-image';

/** Deletes the entry; returns its undo, or null when the account holds no such entry. */
export function deleteEntry(state: StateAccess, id: string, accountId: string): UndoUnit | null {
  const list = state.data().txns[accountId] ?? [];
  const at = list.findIndex((t) => t.id === id);
  const entry = list[at];
  if (!entry) return null;
  const image = imageBeforeChange(state, id);
  state.update((d) => withEntries(d, accountId, (d.txns[accountId] ?? []).filter((t) => t.id !== id)));
  state.background(() => state.client.deleteTransaction(id));
  return {
    label: `Deleted ${quoted(entry.descr)}`,
    async undo() {
      state.update((d) => withEntries(d, accountId, withEntryAt(d.txns[accountId] ?? [], entry, at)));
      restoreImage(state, image);
    },
  };
}
