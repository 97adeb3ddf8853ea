// Nearest-rank percentiles without interpolation: the answer is always one of the values.

/** Index of the p-th percentile among n sorted values. */
export function percentileIndex(n: number, p: number): number {
  return Math.min(Math.floor(p * n), n - 1);
}

/** The p-th percentile (0 to 1) of the values; the list itself is left in its order. */
export function percentile(values: ArrayLike<number>, p: number): number {
  const sorted = Float64Array.from(values).sort();
  if (sorted.length === 0) return Number.NaN;
  return sorted[percentileIndex(sorted.length, p)];
}

/**
 * Moves the k-th smallest of values[lo..hi) to index k, smaller ones before it and larger
 * ones after (Hoare quickselect, median-of-three pivot). Leaves the same element at k as a
 * full sort would, in linear expected time; the simulations take three percentiles of every
 * year and do not need the rest in order.
 */
export function selectInPlace(values: Float64Array, k: number, lo = 0, hi = values.length): number {
  let left = lo;
  let right = hi - 1;
  while (right > left) {
    const mid = (left + right) >>> 1;
    // Order left, mid, right so the pivot is their median and both ends act as sentinels.
    if (values[mid] < values[left]) swap(values, mid, left);
    if (values[right] < values[left]) swap(values, right, left);
    if (values[right] < values[mid]) swap(values, right, mid);
    const pivot = values[mid];
    let i = left;
    let j = right;
    while (i <= j) {
      while (values[i] < pivot) i++;
      while (values[j] > pivot) j--;
      if (i <= j) {
        swap(values, i, j);
        i++;
        j--;
      }
    }
    if (k <= j) right = j;
    else if (k >= i) left = i;
    else break;
  }
  return values[k];
}

function swap(values: Float64Array, a: number, b: number): void {
  const t = values[a];
  values[a] = values[b];
  values[b] = t;
}
