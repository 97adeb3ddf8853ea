// Long work in the preview store split into tasks, so the page paints and answers input between them.

/** Resolves in a task of its own. */
export function nextTask(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

/** Items handled in one task by the preview store's long loops: 200,000 rows take about ten. */
export const ITEMS_PER_TASK = 20_000;

/** Maps `items` in order, a run of ITEMS_PER_TASK at a time, each run in a task of its own. */
export async function mapInTasks<T, R>(items: readonly T[], map: (item: T, index: number) => R): Promise<R[]> {
  const out = new Array<R>(items.length);
  for (let start = 0; start < items.length; start += ITEMS_PER_TASK) {
    if (start > 0) await nextTask();
    const end = Math.min(items.length, start + ITEMS_PER_TASK);
    for (let i = start; i < end; i++) out[i] = map(items[i]!, i);
  }
  return out;
}
