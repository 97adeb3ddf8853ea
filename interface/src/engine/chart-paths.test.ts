import { describe, expect, it } from 'vitest';
import { ageTicks, bandPath, linePath, markerLabelX, markerX, moneyTicks, seriesMax, valueY } from './chart-paths';

describe('linePath', () => {
  it('maps 0 to 8 above the bottom and the scale to 18 below the top, with one decimal', () => {
    expect(linePath([0, 100], 860, 170, 100)).toBe('M0.0,162.0 L860.0,18.0');
    expect(linePath([0, 50, 100], 860, 170, 100)).toBe('M0.0,162.0 L430.0,90.0 L860.0,18.0');
    expect(linePath([0, 71.5], 430, 170, 144)).toBe('M0.0,162.0 L430.0,90.5');
  });

  it('draws a single value as one point at x 0 and negative values on the zero line', () => {
    expect(linePath([40], 860, 120, 80)).toBe('M0.0,65.0');
    expect(linePath([-500, 10], 100, 120, 10)).toBe('M0.0,112.0 L100.0,18.0');
  });

  it('is empty for no values or a zero scale', () => {
    expect(linePath([], 860, 170, 1)).toBe('');
    expect(linePath([1, 2], 860, 170, 0)).toBe('');
  });
});

describe('bandPath', () => {
  it('walks the upper edge forward, the lower edge back, and closes', () => {
    expect(bandPath([100, 100], [0, 50], 860, 170, 100)).toBe('M0.0,18.0 L860.0,18.0 L860.0,90.0 L0.0,162.0 Z');
  });

  it('is empty without an upper edge', () => {
    expect(bandPath([], [1], 860, 170, 1)).toBe('');
  });
});

describe('retirement marker', () => {
  it('stands at its point of the evenly spread series, at 0 for a series of one', () => {
    expect([markerX(15, 49, 860), markerX(0, 1, 860), markerX(0, 0, 860), markerX(3, 4, 430)]).toEqual([268.75, 0, 0, 430]);
  });

  it('keeps its label inside the chart: right of the marker up to 140 units from the edge, left beyond', () => {
    expect(markerLabelX(720, 860)).toBe(728);
    expect(markerLabelX(720.1, 860)).toBeCloseTo(588.1);
    expect(markerLabelX(300, 400)).toBe(168);
  });
});

describe('seriesMax', () => {
  it('is the largest value of all series, never below the floor', () => {
    expect(seriesMax([[1, 5], [3], []])).toBe(5);
    expect(seriesMax([[-4, 0.5]])).toBe(1);
    expect(seriesMax([], 0)).toBe(0);
  });

  it('takes a series far longer than a call may have arguments', () => {
    const long = Array.from({ length: 2_000_000 }, (_, i) => i % 1000);
    long[1_234_567] = 5000;
    expect(seriesMax([long])).toBe(5000);
  });
});

describe('chart axes', () => {
  it.each([
    [1_850_000, [0, 500_000, 1_000_000, 1_500_000]],
    [4_000_000, [0, 1_000_000, 2_000_000, 3_000_000, 4_000_000]],
    [9_000, [0, 2_000, 4_000, 6_000, 8_000]],
    [1, [0, 0.5, 1]],
    [0, [0]],
  ])('gridlines for a scale of %d fall on round amounts', (scale, ticks) => {
    expect(moneyTicks(scale)).toEqual(ticks);
  });

  it('labels the first and last year and the round ages between, none crowding an end', () => {
    // Ages 47 to 95: 50 sits 3 years in and is left out, 90 five years from the end stays.
    expect(ageTicks(47, 49)).toEqual([0, 13, 23, 33, 43, 48]);
    // Ages 45 to 91: 50 five years in stays, 90 a year from the end is left out.
    expect(ageTicks(45, 47)).toEqual([0, 5, 15, 25, 35, 46]);
    expect(ageTicks(60, 1)).toEqual([0]);
    expect(ageTicks(60, 0)).toEqual([]);
  });

  it('places a value at the same height as the paths do', () => {
    expect(valueY(100, 170, 100)).toBe(18);
    expect(valueY(-5, 170, 100)).toBe(162);
  });
});
