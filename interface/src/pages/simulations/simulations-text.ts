// The Simulations page's wording.
import { ageTicks, moneyTicks } from '../../engine/chart-paths';
import type { HistoricalReplay } from '../../engine/historical-futures';
import type { SimulationResult } from '../../engine/monte-carlo';
import { formatHomeMoney, formatHomeMoneyCompact, formatHomeMoneyExact } from '../../engine/money-format';
import type { ChartAxes, Tone } from '../../app/widgets';
import { successTone } from '../../engine/success-tone';
import type { RunPlan } from './simulation-run';
import { lastedCounts, SHORTFALLS_LISTED, todaysValueOfDollar } from './simulations-figures';

export interface SimulationTile {
  caption: string;
  value: string;
  sub: string;
  tone?: Tone;
}

/** The line under "Monte Carlo": the batch, its returns and the question it answers. */
export function monteCarloIntro(expectedReturn: number, stdev: number, horizonAge: number): string {
  return (
    `1,000 futures with returns averaging ${expectedReturn}% and swinging ±${stdev}% a year. ` +
    `The question each time: does the money last to ${horizonAge}?`
  );
}

/** Before the first batch: how it differs from the Overview's figure, and why the two can differ. */
export const BATCH_INVITATION =
  "The Overview's success figure comes from 400 fixed futures, the same every time for the same plan. This page " +
  'runs a bigger batch of 1,000 fresh futures on demand — a different draw, so its figure can differ from the ' +
  "Overview's by a point or two.";

/** The run button: busy, after a result, or before the first run. */
export function runButtonText(busy: boolean, hasResult: boolean): string {
  if (busy) return 'Running…';
  return hasResult ? 'Run again' : 'Run 1,000 futures';
}

/** The four tiles of a result: the success rate, then the 10th, 50th and 90th percentile endings. */
export function simulationTiles(result: SimulationResult, horizonAge: number): SimulationTile[] {
  const { lasted, short } = lastedCounts(result);
  return [
    {
      caption: 'Success rate',
      value: `${Math.round(result.success * 100)}%`,
      sub: `${lasted} lasted past ${horizonAge} · ${short} fell short`,
      tone: successTone(result.success),
    },
    {
      caption: 'If markets disappoint',
      value: formatHomeMoney(result.endP10),
      sub: 'ending balance — only 1 in 10 futures ended below this',
    },
    {
      caption: 'Typical future',
      value: formatHomeMoney(result.endP50),
      sub: 'ending balance — half ended above this, half below',
    },
    {
      caption: 'If markets shine',
      value: formatHomeMoney(result.endP90),
      sub: 'ending balance — only 1 in 10 futures ended above this',
    },
  ];
}

/** Why a run gave nothing to show: the plan has no years between the current age and its end. */
export function nothingToSimulateText(age: number, horizonAge: number): string {
  if (horizonAge < age) {
    return (
      `Nothing to simulate — your plan runs to age ${horizonAge}, which is below your current age of ${age}. ` +
      'Change “Plan to age” in Settings.'
    );
  }
  return 'Nothing to simulate — the plan has no years to run. Check the ages in Settings.';
}

/** The line under "Real market history": what a replay is and the mix it assumes. */
export function historyIntro(stockShare: number, horizonAge: number, firstDataYear: number): string {
  return (
    `Your plan replayed through the markets that really happened: one future for every year since ${firstDataYear} ` +
    `you could have started in, with ${stockShare}% in stocks and ${100 - stockShare}% in bonds. ` +
    `The question each time: does the money last to ${horizonAge}?`
  );
}

/** Which run is which, for someone who has never heard of either. */
export const TWO_RUNS_TEXT =
  'Two ways to stress-test the same plan. “Run 1,000 futures” makes up markets at random around your average ' +
  'return. “Replay history” uses the years that really happened — the 1929 crash, the inflation of the 1970s, ' +
  '2008 — in the order they came.';

/** The replay button: busy, after a result, or before the first replay. */
export function replayButtonText(busy: boolean, hasResult: boolean): string {
  if (busy) return 'Replaying…';
  return hasResult ? 'Replay again' : 'Replay history';
}

/** "98 of 104 starting years since 1871 lasted past 95". */
export function historyHeadline(replay: Pick<HistoricalReplay, 'lasted' | 'firstDataYear'>, horizonAge: number): string {
  const lasted = replay.lasted.filter(Boolean).length;
  return `${lasted} of ${replay.lasted.length} starting years since ${replay.firstDataYear} lasted past ${horizonAge}`;
}

/** Why the replay stops where it does: each start needs the plan's whole length of data. */
export function historySpanText(replay: Pick<HistoricalReplay, 'startYears' | 'lastDataYear' | 'p50'>): string {
  const years = replay.p50.length;
  return (
    `Starting years ${replay.startYears[0]}–${replay.startYears.at(-1)}: each needs ${years} year${years === 1 ? '' : 's'} ` +
    `of market data for your plan, and the data runs to ${replay.lastDataYear}.`
  );
}

/** The hardest starting years: each that ran out with the age it did, or why none is listed. */
export function shortfallLines(replay: Pick<HistoricalReplay, 'shortfalls' | 'worstStartYear'>): string[] {
  const { shortfalls } = replay;
  if (shortfalls.length === 0) {
    return [`No starting year ran out of money. The hardest start was ${replay.worstStartYear}, which ended with the least.`];
  }
  const lines = shortfalls
    .slice(0, SHORTFALLS_LISTED)
    .map((s) => `Starting in ${s.startYear}: the money ran out at age ${s.age} (in ${s.year}).`);
  const more = shortfalls.length - SHORTFALLS_LISTED;
  if (more > 0) lines.push(`…and ${more} more starting year${more === 1 ? '' : 's'} ran out later in life.`);
  return lines;
}

/** Gridlines in compact money up the side; ages with their calendar years along the bottom. */
export function rangeAxes(scale: number, plan: Pick<RunPlan, 'age' | 'baseYear'>, count: number): ChartAxes {
  return {
    y: moneyTicks(scale).map((value) => ({ value, label: formatHomeMoneyCompact(value) })),
    x: {
      count,
      ticks: ageTicks(plan.age, count).map((index) => ({
        index,
        label: `age ${plan.age + index}`,
        sub: String(plan.baseYear + index),
      })),
    },
  };
}

/** What the chart's amounts are: future dollars, and what one of the last year's is worth today. */
export function futureDollarsNote(plan: Pick<RunPlan, 'baseYear' | 'inflation'>, count: number): string {
  const last = Math.max(0, count - 1);
  const worth = todaysValueOfDollar(plan.inflation, last);
  return (
    `Amounts are future dollars: what the balance will read in that year, with ${plan.inflation}% inflation a year ` +
    `built in. In today's dollars — what it would buy now — a dollar of ${plan.baseYear + last} is worth about ` +
    `${formatHomeMoneyExact(worth)}.`
  );
}

/** Under the range chart of the random futures. */
export const RANDOM_RANGE_NOTE =
  "The shaded band is where 8 out of 10 simulated futures landed; the dark line is the typical path. The dashed line marks retirement. None of this is luck you did or didn't have — it's the range of market returns nobody controls.";

/** Under the range chart of the historical starting years. */
export const HISTORY_RANGE_NOTE =
  "The shaded band is where 8 out of 10 starting years landed; the dark line is the typical one. Each starting year keeps your plan's own inflation and spending; only the market returns are history's.";
