// Edits of the snapshot's record lists: the changed list replaces the old one, never edited in place.
import type { AppData } from '../app-data';
import type { StateAccess } from './state-access';

type RecordListKey = 'stocks' | 'goals' | 'customs' | 'events';

/** Replaces the record with the same id where it stands, or appends a new one. */
function upsertById<T extends { id: string }>(list: readonly T[], record: T): T[] {
  const at = list.findIndex((item) => item.id === record.id);
  return at < 0 ? [...list, record] : list.map((item, i) => (i === at ? record : item));
}

export function withoutId<T extends { id: string }>(list: readonly T[], id: string): T[] {
  return list.filter((item) => item.id !== id);
}

function withList<K extends RecordListKey>(data: AppData, key: K, list: AppData[K]): AppData {
  const next = { ...data };
  next[key] = list;
  return next;
}

/** Upsert and delete of one planning list: the snapshot first, then the background write. */
export function listEdits<K extends RecordListKey>(
  state: StateAccess,
  key: K,
  write: (record: AppData[K][number]) => Promise<unknown>,
  remove: (id: string) => Promise<unknown>,
) {
  type Item = AppData[K][number];
  return {
    upsert(record: Item): void {
      state.update((d) => withList(d, key, upsertById<Item>(d[key], record) as AppData[K]));
      state.background(() => write(record));
    },
    remove(id: string): void {
      state.update((d) => withList(d, key, withoutId<Item>(d[key], id) as AppData[K]));
      state.background(() => remove(id));
    },
  };
}
