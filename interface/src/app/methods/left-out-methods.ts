// Records the load left out are deleted through the Store's own delete of their kind, awaited so
// a failure reaches the card that asked; the list then forgets the record.
import type { DataClient } from '../../store/data-client';
import type { LoadedKind } from '../app-data';
import type { AppMethods, StateAccess } from './state-access';

/** The Store's delete for each kind of record the load checks; each takes the record's id. */
const DELETE_OF = {
  bankAccount: 'deleteBankAccount',
  entry: 'deleteTransaction',
  stockLot: 'deleteStock',
  goal: 'deleteGoal',
  retirementAccount: 'deleteCustomAccount',
  oneTimeEvent: 'deleteEvent',
} as const satisfies Record<LoadedKind, keyof DataClient>;

/** The left-out method, bound to one state. */
export function leftOutMethods(state: StateAccess) {
  const { client } = state;
  return {
    async deleteLeftOut(id) {
      const found = state.data().leftOut?.find((record) => record.id === id);
      if (!found) return;
      await client[DELETE_OF[found.kind]](id);
      state.update((d) => {
        const leftOut = (d.leftOut ?? []).filter((record) => record !== found);
        const { leftOut: _, ...rest } = d;
        return leftOut.length > 0 ? { ...rest, leftOut } : rest;
      });
    },
  } satisfies Partial<AppMethods>;
}
