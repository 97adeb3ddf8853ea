import { describe, expect, it, vi } from 'vitest';
import type { SimulationResult } from '../../engine/monte-carlo';
import { runBatch } from './simulation-run';

const ages = { age: 47, horizonAge: 95 };

describe('runBatch', () => {
  it('asks for 1,000 futures and keeps the result', () => {
    const result = { runs: 1000, success: 0.9 } as SimulationResult;
    const runMC = vi.fn(() => result);
    expect(runBatch(runMC, ages)).toEqual({ kind: 'result', result, horizonAge: 95 });
    expect(runMC).toHaveBeenCalledWith(1000);
  });

  it('reports a plan without years with the ages it had', () => {
    expect(runBatch(() => null, { age: 47, horizonAge: 40 })).toEqual({ kind: 'empty', age: 47, horizonAge: 40 });
  });

  it('turns a failing run into plain words instead of throwing', () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => {});
    const outcome = runBatch(() => {
      throw new TypeError('x is undefined');
    }, ages);
    expect(outcome).toEqual({ kind: 'failed', text: 'something unexpected went wrong (the details are in the console)' });
    expect(log).toHaveBeenCalled();
    log.mockRestore();
  });
});
