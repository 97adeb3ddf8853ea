// The Overview's wording: every text that depends on a figure, as pure functions.
import { longDate } from '../../engine/date-format';
import type { Tone } from '../../app/widgets';
import { formatHomeMoney } from '../../engine/money-format';
import { successTone, type SuccessTone } from '../../engine/success-tone';
import type { Profile } from '../../model/plan-document';
import type { OverviewFigures } from './overview-figures';

export interface TileText {
  value: string;
  sub: string;
  tone?: Tone;
}

/** "Marla & Teo · joint plan", "Marla’s plan" or "Your plan". */
export function planHeading(profile: Profile): string {
  if (profile.partner?.enabled) return `${profile.name || 'You'} & ${profile.partner.name || 'partner'} · joint plan`;
  return profile.name ? `${profile.name}’s plan` : 'Your plan';
}

const READINESS_WORDS: Record<SuccessTone, string> = { good: 'On track', warn: 'Close', bad: 'Behind' };

/**
 * The readiness tile: whether the simulated futures last to the horizon. A plan without
 * years (a plan-to age not above the age, from an old database) runs no futures, so it says
 * so instead of checking forever.
 */
export function readinessText(
  spendingSet: boolean,
  success: number | undefined,
  horizonAge: number,
  planYears = 1,
): TileText {
  if (!spendingSet) return { value: 'Not set up', sub: 'set retirement spending on the Plan tab to run this check', tone: 'muted' };
  if (planYears === 0) return { value: 'No years to plan', sub: 'set a plan-to age above your age in Settings', tone: 'muted' };
  if (success === undefined) return { value: 'Checking…', sub: 'running futures', tone: 'muted' };
  const tone = successTone(success);
  return { value: READINESS_WORDS[tone], sub: `${Math.round(success * 100)}% of simulated futures last to ${horizonAge}`, tone };
}

/** The gap tile: spending at retirement not covered by Social Security and the pension. */
export function gapText(spendingSet: boolean, gap: number | undefined, retirementAge: number): TileText {
  if (!spendingSet) return { value: '—', sub: 'needs retirement spending on the Plan tab' };
  if (gap === undefined) return { value: '—', sub: 'spending vs guaranteed income at retirement' };
  if (gap > 0) {
    return {
      value: `${formatHomeMoney(gap)}/yr`,
      sub: `today's $ not covered by SS + pension at ${retirementAge} — filled from savings`,
    };
  }
  return { value: 'None', sub: `SS + pension cover spending at ${retirementAge}` };
}

/** "+$1,200 (+12.0%)" or "−$120 (-12.0%)": the minus of the amount is a true minus sign. */
export function stockGainText(gain: number, gainPct: number): string {
  const sign = gain >= 0 ? '+' : '\u2212';
  return `${sign}${formatHomeMoney(Math.abs(gain))} (${gainPct >= 0 ? '+' : ''}${gainPct.toFixed(1)}%)`;
}

/** "1 register account", "2 register accounts". */
export function registerAccountsText(count: number): string {
  return `${count} register account${count === 1 ? '' : 's'}`;
}

/** The projection card's note: whether the money lasts, and to when. */
export function chartNote(figures: Pick<OverviewFigures, 'spendingSet' | 'firstShort' | 'lastAge'>): string {
  if (!figures.spendingSet) return 'add retirement spending to make this chart mean something';
  if (figures.firstShort) return `money runs out ~age ${figures.firstShort.age}`;
  return `lasts past age ${figures.lastAge}`;
}

/** "+$28,000 since May 1, 2026": the change over the recorded history. */
export function historyChangeText(firstCents: number, lastCents: number, firstDate: string): string {
  const change = (lastCents - firstCents) / 100;
  return `${change >= 0 ? '+' : '\u2212'}${formatHomeMoney(Math.abs(change))} since ${longDate(firstDate)}`;
}
