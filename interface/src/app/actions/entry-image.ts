// The stored image of an entry taken just before a change. The read is issued before the
// change's write, and the connection runs calls in the order issued, so the image is the row
// as it was; it is awaited only if the change is undone.
import type { TransactionImage } from '../../model/record-images';
import type { StateAccess } from '../methods/state-access';
import { writeRegister, type WrittenChange } from './register-write';

/** The entry's stored image, read ahead of the write that changes it. */
export function imageBeforeChange(state: StateAccess, id: string): Promise<TransactionImage | null> {
  const image = state.client.transactionImage(id);
  // A failed read surfaces only when the change is undone.
  image.catch(() => {});
  return image;
}

/**
 * Writes the image back in the background, then makes `change` with the register noted as
 * written; an image that could not be read is a failed write.
 */
export function restoreImage(state: StateAccess, accountId: string, image: Promise<TransactionImage | null>, change?: WrittenChange): void {
  writeRegister(state, accountId, async () => {
    const before = await image;
    if (before === null) throw new Error('the entry was not in the database when it was changed');
    await state.client.restoreTransaction(before);
    return change;
  });
}
