import { describe, expect, it, vi } from 'vitest';
import type { SimulationResult } from '../../engine/monte-carlo';
import { runBatch } from './simulation-run';

const plan = { age: 47, horizonAge: 95, baseYear: 2026, inflation: 3 };

describe('runBatch', () => {
  it('asks for 1,000 futures and keeps the result', () => {
    const result = { runs: 1000, success: 0.9 } as SimulationResult;
    const runMC = vi.fn(() => result);
    expect(runBatch(runMC, plan)).toEqual({ kind: 'result', result, plan });
    expect(runMC).toHaveBeenCalledWith(1000);
  });

  it('reports a plan without years with the ages it had', () => {
    expect(runBatch(() => null, { ...plan, horizonAge: 40 })).toEqual({ kind: 'empty', age: 47, horizonAge: 40 });
  });

  it('turns a failing run into plain words instead of throwing', () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const outcome = runBatch(() => {
      throw new TypeError('x is undefined');
    }, plan);
    expect(outcome).toEqual({ kind: 'failed', text: 'something unexpected went wrong (the details are in the console)' });
    expect(log).toHaveBeenCalled();
    log.mockRestore();
  });
});
