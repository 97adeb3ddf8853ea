// Long loops over a statement's rows, cut into slices with a pause between them, so that the page
// can draw and answer clicks while a large file is staged.

/** How long one slice may hold the script thread. */
const SLICE_MS = 40;

/** Lets the event loop run: pending input, timers and drawing go first. */
export function yieldToEventLoop(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 0));
}

/** Maps items in order, pausing whenever a slice has run for `SLICE_MS`. */
export async function mapInSlices<T, R>(items: readonly T[], map: (item: T, index: number) => R): Promise<R[]> {
  const out = new Array<R>(items.length);
  let sliceStart = performance.now();
  for (let index = 0; index < items.length; index++) {
    out[index] = map(items[index]!, index);
    // Reading the clock costs little next to a row's hash, but not nothing: every 256 rows.
    if ((index & 255) === 255 && performance.now() - sliceStart > SLICE_MS) {
      await yieldToEventLoop();
      sliceStart = performance.now();
    }
  }
  return out;
}
