// Deleting a register entry: gone from the screen at once, from the Store in the background;
// undone by putting the stored row back verbatim (id, import id, creation and edit times) and
// the entry back at its place in the list. In a register not read into the snapshot the entry
// is known by its stored image, and the account's totals follow instead.
import { withEntryCounted, withEntryUncounted } from '../../model/register-totals';
import type { UndoUnit } from '../undo/undo-journal';
import type { StateAccess } from '../methods/state-access';
import { quoted, withEntries, withEntryAt, withTotalsChanged } from './entry-lists';
import { imageBeforeChange, restoreImage } from './entry-image';
import { writeRegister } from './register-write';

/** Deletes the entry of a register read into the snapshot; returns its undo, or null when the account holds no such entry. */
export function deleteEntry(state: StateAccess, id: string, accountId: string): UndoUnit | null {
  const list = state.data().txns[accountId] ?? [];
  const at = list.findIndex((t) => t.id === id);
  const entry = list[at];
  if (!entry) return null;
  const image = imageBeforeChange(state, id);
  state.update((d) => withEntries(d, accountId, (d.txns[accountId] ?? []).filter((t) => t.id !== id)));
  writeRegister(state, accountId, () => state.client.deleteTransaction(id));
  return {
    label: `Deleted ${quoted(entry.descr)}`,
    async undo() {
      state.update((d) => withEntries(d, accountId, withEntryAt(d.txns[accountId] ?? [], entry, at)));
      restoreImage(state, accountId, image);
    },
  };
}

/**
 * Deletes the entry of a register not read into the snapshot; the totals follow when the write
 * lands. Resolves to its undo, or null when the account has no such entry.
 */
export async function deleteStoredEntry(state: StateAccess, id: string, accountId: string): Promise<UndoUnit | null> {
  const image = imageBeforeChange(state, id);
  // The image is read before the write, so it is known when the write lands.
  const stored = image.then((found) => (found?.entry.accountId === accountId ? found.entry : null), () => null);
  writeRegister(state, accountId, async () => {
    await state.client.deleteTransaction(id);
    const entry = await stored;
    return entry ? (d) => withTotalsChanged(d, accountId, (totals) => withEntryUncounted(totals, entry)) : undefined;
  });
  const entry = await stored;
  if (!entry) return null;
  return {
    label: `Deleted ${quoted(entry.descr)}`,
    async undo() {
      restoreImage(state, accountId, image, (d) => withTotalsChanged(d, accountId, (totals) => withEntryCounted(totals, entry)));
    },
  };
}
