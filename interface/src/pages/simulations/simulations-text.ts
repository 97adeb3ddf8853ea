// The Simulations page's wording.
import type { SimulationResult } from '../../engine/monte-carlo';
import { formatHomeMoney } from '../../engine/money-format';
import type { Tone } from '../../app/widgets';
import { successTone } from '../../engine/success-tone';
import { lastedCounts } from './simulations-figures';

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
