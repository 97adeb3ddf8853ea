// Decimal currency units become integer cents only through this one rounding rule.

/** Units to cents: × 100, nearest integer with halves upward; missing or NaN counts 0. */
export function toCents(value: number | null | undefined): number {
  if (value === null || value === undefined || Number.isNaN(value)) return 0;
  // `+ 0` turns the −0 that Math.round gives for −0.5 into a plain 0.
  return Math.round(value * 100) + 0;
}
