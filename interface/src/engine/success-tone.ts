// How a share of simulated futures that last reads: the Overview's readiness and the
// Simulations page's success rate colour it by the same two thresholds.

/** Good, warning or bad: the colours a success rate takes. */
export type SuccessTone = 'good' | 'warn' | 'bad';

/** Good from 85% of futures lasting, a warning from 70%, bad below. */
export function successTone(success: number): SuccessTone {
  if (success >= 0.85) return 'good';
  if (success >= 0.7) return 'warn';
  return 'bad';
}
