// Editing a register entry, its cleared mark included: the patch merged on screen at once and
// written in the background, which stamps the entry as edited by hand; undone by putting the
// stored row back verbatim, so an entry that was never edited before reads as untouched again
// (an import rollback then treats it as untouched). In a register not read into the snapshot the
// entry is known by its stored image, and the account's totals follow the change instead.
import { mergePatch } from '../../model/patch';
import type { TransactionPatch } from '../../model/record-inputs';
import type { BankTransaction } from '../../model/records';
import { withEntryCounted, withEntryUncounted, type RegisterTotals } from '../../model/register-totals';
import type { AppData } from '../app-data';
import type { UndoUnit } from '../undo/undo-journal';
import type { StateAccess } from '../methods/state-access';
import { quoted, withEntries, withEntryAt, withTotalsChanged } from './entry-lists';
import { imageBeforeChange, restoreImage } from './entry-image';
import { writeRegister } from './register-write';

/** What an edit did, as Undo offers it. */
function editLabel(descr: string, patch: TransactionPatch): string {
  const onlyCleared = Object.keys(patch).every((key) => key === 'cleared');
  if (onlyCleared && patch.cleared !== undefined) return `Marked ${quoted(descr)} ${patch.cleared ? 'cleared' : 'uncleared'}`;
  return `Edited ${quoted(descr)}`;
}

const changesNothing = (patch: TransactionPatch) => Object.values(patch).every((value) => value === undefined);

/** Applies the patch to a register read into the snapshot; returns its undo, or null when nothing changes. */
export function editEntry(state: StateAccess, id: string, accountId: string, patch: TransactionPatch): UndoUnit | null {
  const list = state.data().txns[accountId] ?? [];
  const at = list.findIndex((t) => t.id === id);
  const before = list[at];
  if (!before || changesNothing(patch)) return null;
  const image = imageBeforeChange(state, id);
  state.update((d) => withEntries(d, accountId, (d.txns[accountId] ?? []).map((t) => (t.id === id ? mergePatch(t, patch) : t))));
  writeRegister(state, accountId, () => state.client.updateTransaction(id, patch));
  return {
    label: editLabel(before.descr, patch),
    async undo() {
      state.update((d) => withEntries(d, accountId, withEntryAt(d.txns[accountId] ?? [], before, at)));
      restoreImage(state, accountId, image);
    },
  };
}

/** The totals with `from` counted as `to` instead. */
const recounted = (from: BankTransaction, to: BankTransaction) => (totals: RegisterTotals) =>
  withEntryCounted(withEntryUncounted(totals, from), to);

/**
 * Applies the patch to a register not read into the snapshot, as stored; the totals follow when
 * the write lands. Resolves to its undo, or null when the account has no such entry.
 */
export async function editStoredEntry(state: StateAccess, id: string, accountId: string, patch: TransactionPatch): Promise<UndoUnit | null> {
  if (changesNothing(patch)) return null;
  const image = imageBeforeChange(state, id);
  // The image is read before the write, so it is known when the write lands.
  const stored = image.then((found) => (found?.entry.accountId === accountId ? found.entry : null), () => null);
  const recount = (from: BankTransaction, to: BankTransaction) => (d: AppData) => withTotalsChanged(d, accountId, recounted(from, to));
  writeRegister(state, accountId, async () => {
    await state.client.updateTransaction(id, patch);
    const before = await stored;
    return before ? recount(before, mergePatch(before, patch)) : undefined;
  });
  const before = await stored;
  if (!before) return null;
  return {
    label: editLabel(before.descr, patch),
    async undo() {
      restoreImage(state, accountId, image, recount(mergePatch(before, patch), before));
    },
  };
}
