import { describe, expect, it } from 'vitest';
import type { SimulationResult } from '../../engine/monte-carlo';
import { rangeChart } from './simulations-figures';

function band(p90: number[]): SimulationResult {
  const zeros = p90.map(() => 0);
  return { runs: 1000, success: 1, p10: zeros, p50: zeros, p90, endP10: 0, endP50: 0, endP90: 0 };
}

describe('rangeChart', () => {
  it('scales to the highest 90th percentile and marks the retirement row of the current rows', () => {
    expect(rangeChart(band([10, 900_000, 40]), { age: 47, retirementAge: 62 }, 49)).toEqual({
      scale: 900_000,
      marker: { index: 15, count: 49 },
    });
  });

  it('draws an all-zero band on scale 1', () => {
    expect(rangeChart(band([0, 0, 0]), { age: 47, retirementAge: 62 }, 3).scale).toBe(1);
  });

  it('keeps the marker within rows that changed after the run', () => {
    expect(rangeChart(band([5, 5]), { age: 47, retirementAge: 62 }, 10).marker).toEqual({ index: 9, count: 10 });
    expect(rangeChart(band([5, 5]), { age: 47, retirementAge: 62 }, 0).marker).toEqual({ index: 0, count: 0 });
  });

  it('takes the scale from a long band without spreading it into arguments', () => {
    const long = Array.from({ length: 200_000 }, (_, i) => i);
    expect(rangeChart(band(long), { age: 47, retirementAge: 62 }, 49).scale).toBe(199_999);
  });
});
