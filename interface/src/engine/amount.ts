// Plan documents are stored unchecked, so any number the engine reads may be missing.

/** A number, or 0 for anything missing or not a number. */
export function amountOrZero(value: unknown): number {
  return typeof value === 'number' && !Number.isNaN(value) ? value : 0;
}
