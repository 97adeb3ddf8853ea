// A write to a register in the background: once it has landed (or failed), the snapshot notes
// the account's register as written, so a page that reads it a page at a time asks again and
// finds the write there. A write may hand back a change of the snapshot that belongs with it
// (the totals of a register not read), made in the same step, so the page asks once.
import type { AppData } from '../app-data';
import type { StateAccess } from '../methods/state-access';
import { withRegisterWritten } from './entry-lists';

/** A change of the snapshot that goes with a landed write, or nothing. */
export type WrittenChange = ((data: AppData) => AppData) | void;

/** Issues the write without waiting; a failure raises the banner as every background write does. */
export function writeRegister(state: StateAccess, accountId: string, write: () => Promise<WrittenChange>): void {
  state.background(async () => {
    let change: WrittenChange;
    try {
      change = await write();
    } finally {
      state.update((d) => withRegisterWritten(change ? change(d) : d, accountId));
    }
  });
}
