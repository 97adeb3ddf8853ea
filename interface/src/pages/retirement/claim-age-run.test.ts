import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { compareClaimAges, type ClaimAgeOutcome } from '../../engine/claim-age';
import { samplePlanInput } from '../../engine/sample-household.fixture';
import { CLAIM_COMPARISON_DELAY_MS, scheduleClaimComparison } from './claim-age-run';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('scheduleClaimComparison', () => {
  it('gives the same outcomes as the whole comparison, after the pause and one age per task', () => {
    const plan = samplePlanInput();
    const done = vi.fn<(outcomes: ClaimAgeOutcome[] | undefined) => void>();
    scheduleClaimComparison(plan, 2026, done);

    vi.advanceTimersByTime(CLAIM_COMPARISON_DELAY_MS - 1);
    expect(done).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1); // the first age
    expect(done).not.toHaveBeenCalled();
    vi.runOnlyPendingTimers(); // the second age
    expect(done).not.toHaveBeenCalled();
    vi.runOnlyPendingTimers(); // the third
    expect(done).toHaveBeenCalledTimes(1);
    expect(done.mock.calls[0][0]).toEqual(compareClaimAges(plan, 2026));
  });

  it.each([
    ['before the pause ends', CLAIM_COMPARISON_DELAY_MS - 1],
    ['between the ages', CLAIM_COMPARISON_DELAY_MS + 0],
  ])('drops a run cancelled %s', (_when, elapsed) => {
    const done = vi.fn();
    const cancel = scheduleClaimComparison(samplePlanInput(), 2026, done);
    vi.advanceTimersByTime(elapsed);
    cancel();
    vi.runAllTimers();
    expect(done).not.toHaveBeenCalled();
  });

  it('lets only the newest of several quick changes report', () => {
    const plan = samplePlanInput();
    const reported: number[] = [];
    let cancel = () => {};
    for (const monthly of [1000, 1500, 2100]) {
      cancel();
      const changed = { ...plan, socialSecurity: { ...plan.socialSecurity, estimatedMonthly: monthly } };
      cancel = scheduleClaimComparison(changed, 2026, (outcomes) => reported.push(outcomes![1].monthly));
      vi.advanceTimersByTime(200);
    }
    vi.runAllTimers();
    expect(reported).toEqual([2100]);
  });

  it('reports nothing to compare for a plan without projection years', () => {
    const plan = samplePlanInput();
    const done = vi.fn();
    scheduleClaimComparison({ ...plan, assumptions: { ...plan.assumptions, horizonAge: 30 } }, 2026, done);
    vi.runAllTimers();
    expect(done).toHaveBeenCalledWith(undefined);
  });
});
