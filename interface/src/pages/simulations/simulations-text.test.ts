import { beforeEach, describe, expect, it } from 'vitest';
import type { SimulationResult } from '../../engine/monte-carlo';
import { setDisplayCurrency } from '../../engine/money-format';
import { monteCarloIntro, nothingToSimulateText, runButtonText, simulationTiles } from './simulations-text';

beforeEach(() => setDisplayCurrency('USD'));

function result(success: number, runs = 1000): SimulationResult {
  return { runs, success, p10: [1, 2], p50: [1, 3], p90: [1, 4], endP10: 120_400.4, endP50: 1_250_000, endP90: 3_402_199.6 };
}

describe('simulationTiles', () => {
  it('reads 938 of 1,000 futures as 94%, with the counts that lasted and fell short', () => {
    const [success, low, typical, high] = simulationTiles(result(0.938), 95);
    expect(success).toEqual({ caption: 'Success rate', value: '94%', sub: '938 lasted past 95 · 62 fell short', tone: 'good' });
    expect([low, typical, high].map((t) => [t.caption, t.value, t.sub])).toEqual([
      ['If markets disappoint', '$120,400', 'ending balance — only 1 in 10 futures ended below this'],
      ['Typical future', '$1,250,000', 'ending balance — half ended above this, half below'],
      ['If markets shine', '$3,402,200', 'ending balance — only 1 in 10 futures ended above this'],
    ]);
  });

  it.each([
    [1, '100%', 'good', '1000 lasted past 90 · 0 fell short'],
    [0.85, '85%', 'good', '850 lasted past 90 · 150 fell short'],
    [0.849, '85%', 'warn', '849 lasted past 90 · 151 fell short'],
    [0.7, '70%', 'warn', '700 lasted past 90 · 300 fell short'],
    [0.699, '70%', 'bad', '699 lasted past 90 · 301 fell short'],
    [0, '0%', 'bad', '0 lasted past 90 · 1000 fell short'],
  ])('a success of %d reads %s in the %s colour', (share, value, tone, sub) => {
    expect(simulationTiles(result(share), 90)[0]).toMatchObject({ value, tone, sub });
  });

  it('counts against the runs of the batch', () => {
    expect(simulationTiles(result(0.5, 250), 95)[0]!.sub).toBe('125 lasted past 95 · 125 fell short');
  });
});

describe('page wording', () => {
  it('states the batch with the plan’s return, swing and horizon', () => {
    expect(monteCarloIntro(6.5, 12, 95)).toBe(
      '1,000 futures with returns averaging 6.5% and swinging ±12% a year. The question each time: does the money last to 95?',
    );
  });

  it.each([
    [true, false, 'Running…'],
    [true, true, 'Running…'],
    [false, true, 'Run again'],
    [false, false, 'Run 1,000 futures'],
  ])('the button while busy %s with a result %s reads %s', (busy, hasResult, text) => {
    expect(runButtonText(busy, hasResult)).toBe(text);
  });

  it('says why there is nothing to simulate', () => {
    expect(nothingToSimulateText(47, 40)).toBe(
      'Nothing to simulate — your plan runs to age 40, which is below your current age of 47. Change “Plan to age” in Settings.',
    );
    expect(nothingToSimulateText(Number.NaN, 95)).toBe(
      'Nothing to simulate — the plan has no years to run. Check the ages in Settings.',
    );
  });
});
