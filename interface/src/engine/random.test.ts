import { describe, expect, it } from 'vitest';
import { mulberry32, normalFill, standardNormal } from './random';

describe('mulberry32', () => {
  it.each([
    [1, [0.6270739405881613]],
    [20260716, [0.6984757150057703, 0.6530899936333299, 0.7107332674786448]],
    [20260716 + 2 ** 32, [0.6984757150057703]],
  ])('seed %s starts with the published values', (seed, expected) => {
    const next = mulberry32(seed);
    expect(expected.map(() => next())).toEqual(expected);
  });
});

describe('standardNormal', () => {
  it('uses two uniforms per number, the cosine branch, and redraws exact zeros', () => {
    const draws = [0, 0.5, 0, 0.25, 0.9];
    const source = () => draws.shift()!;
    // u1 = 0.5 after one redraw, u2 = 0.25 after another: cos(π/2) is 0.
    expect(standardNormal(source)).toBeCloseTo(0, 12);
    expect(draws).toEqual([0.9]);
    const second = [Math.exp(-2), 0.5];
    expect(standardNormal(() => second.shift()!)).toBeCloseTo(-2, 12);
  });

  it('gives mean near 0 and spread near 1 over many draws', () => {
    const next = mulberry32(7);
    const xs = Array.from({ length: 20000 }, () => standardNormal(next));
    const mean = xs.reduce((a, b) => a + b, 0) / xs.length;
    const variance = xs.reduce((a, b) => a + (b - mean) ** 2, 0) / xs.length;
    expect(Math.abs(mean)).toBeLessThan(0.03);
    expect(Math.abs(variance - 1)).toBeLessThan(0.05);
  });
});

describe('normalFill', () => {
  it.each([
    ['a Mulberry32 source', (seed: number) => mulberry32(seed)],
    ['any other source', (seed: number) => {
      const next = mulberry32(seed);
      return () => next();
    }],
  ])('draws the same numbers as standardNormal one by one, from %s', (_, makeSource) => {
    for (const seed of [1, 20260716, 0xffffffff]) {
      const single = mulberry32(seed);
      const fill = normalFill(makeSource(seed));
      const out = new Float64Array(7);
      for (let batch = 0; batch < 3; batch++) {
        fill(out, 0.06, 0.12);
        expect(Array.from(out)).toEqual(Array.from(out, () => 0.06 + 0.12 * standardNormal(single)));
      }
    }
  });

  it('leaves the generator where the single draws would, and redraws exact zeros', () => {
    const source = mulberry32(99);
    normalFill(source)(new Float64Array(5), 0, 1);
    const reference = mulberry32(99);
    for (let i = 0; i < 10; i++) reference();
    expect(source()).toBe(reference());
    const draws = [0, 0.5, 0, 0.25, 0.9];
    const out = new Float64Array(1);
    normalFill(() => draws.shift()!)(out, 1, 2);
    expect(out[0]).toBeCloseTo(1, 12);
    expect(draws).toEqual([0.9]);
  });
});
