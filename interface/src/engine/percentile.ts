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
