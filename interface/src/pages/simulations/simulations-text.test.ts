import { beforeEach, describe, expect, it } from 'vitest';
import type { SimulationResult } from '../../engine/monte-carlo';
import { setDisplayCurrency } from '../../engine/money-format';
import type { HistoricalReplay } from '../../engine/historical-futures';
import {
  futureDollarsNote,
  historyHeadline,
  historyIntro,
  historySpanText,
  monteCarloIntro,
  nothingToSimulateText,
  rangeAxes,
  replayButtonText,
  runButtonText,
  shortfallLines,
  simulationTiles,
} from './simulations-text';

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

describe('history wording', () => {
  const shortfall = (startYear: number, age: number) => ({ startYear, age, year: 2026 + age - 47 });
  const replay = (shortfalls: HistoricalReplay['shortfalls']) =>
    ({
      lasted: [true, false, true, true],
      firstDataYear: 1871,
      lastDataYear: 2022,
      startYears: [1871, 1872, 1873, 1874],
      p50: new Array(49).fill(0),
      shortfalls,
      worstStartYear: shortfalls[0]?.startYear ?? 1873,
    }) as unknown as HistoricalReplay;

  it('counts the starting years that lasted and names the span replayed', () => {
    expect(historyHeadline(replay([shortfall(1872, 88)]), 95)).toBe('3 of 4 starting years since 1871 lasted past 95');
    expect(historySpanText(replay([]))).toBe(
      'Starting years 1871–1874: each needs 49 years of market data for your plan, and the data runs to 2022.',
    );
    expect(historyIntro(60, 95, 1871)).toBe(
      'Your plan replayed through the markets that really happened: one future for every year since 1871 you could have started in, with 60% in stocks and 40% in bonds. The question each time: does the money last to 95?',
    );
  });

  it.each([
    ['none ran out', [], ['No starting year ran out of money. The hardest start was 1873, which ended with the least.']],
    ['one ran out', [shortfall(1966, 88)], ['Starting in 1966: the money ran out at age 88 (in 2067).']],
    [
      'more than five ran out',
      [1966, 1968, 1969, 1929, 1937, 1973, 1965].map((y, i) => shortfall(y, 80 + i)),
      [
        'Starting in 1966: the money ran out at age 80 (in 2059).',
        'Starting in 1968: the money ran out at age 81 (in 2060).',
        'Starting in 1969: the money ran out at age 82 (in 2061).',
        'Starting in 1929: the money ran out at age 83 (in 2062).',
        'Starting in 1937: the money ran out at age 84 (in 2063).',
        '…and 2 more starting years ran out later in life.',
      ],
    ],
  ])('lists the hardest starting years when %s', (_case, shortfalls, lines) => {
    expect(shortfallLines(replay(shortfalls))).toEqual(lines);
  });

  it.each([
    [true, false, 'Replaying…'],
    [false, true, 'Replay again'],
    [false, false, 'Replay history'],
  ])('the replay button while busy %s with a result %s reads %s', (busy, hasResult, text) => {
    expect(replayButtonText(busy, hasResult)).toBe(text);
  });
});

describe('range chart axes', () => {
  it('labels money gridlines compactly and ages with their years', () => {
    const axes = rangeAxes(1_850_000, { age: 47, baseYear: 2026 }, 49);
    expect(axes.y.map((t) => t.label)).toEqual(['$0', '$500K', '$1M', '$1.5M']);
    expect(axes.x.ticks[0]).toEqual({ index: 0, label: 'age 47', sub: '2026' });
    expect(axes.x.ticks.at(-1)).toEqual({ index: 48, label: 'age 95', sub: '2074' });
  });

  it('says the amounts are future dollars and what the last year’s dollar buys today', () => {
    expect(futureDollarsNote({ baseYear: 2026, inflation: 3 }, 49)).toBe(
      "Amounts are future dollars: what the balance will read in that year, with 3% inflation a year built in. In today's dollars — what it would buy now — a dollar of 2074 is worth about $0.24.",
    );
  });
});
