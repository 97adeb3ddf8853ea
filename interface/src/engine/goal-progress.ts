// How far a savings goal has come, as the share of its target already saved.

/**
 * Progress toward a goal in percent, 0 to 100: 0 when there is no target, and a negative
 * amount saved (possible in old data) counts as nothing rather than drawing a broken bar.
 */
export function goalProgress(currentCents: number, targetCents: number): number {
  if (!(targetCents > 0)) return 0;
  return Math.min(100, Math.max(0, (currentCents / targetCents) * 100));
}
