// The Overview's figures and texts, computed from the app state at every redraw. Kept apart
// from the components so the states of each tile can be checked without drawing them.
import { amountOrZero, currenciesWithoutRate, toHome } from '../../engine/currency';
import { formatHomeMoney } from '../../engine/money-format';
import { registerBalance } from '../../engine/net-worth';
import type { Profile } from '../../model/plan-document';
import { firstShortfall, type ProjectionRow } from '../../engine/projection';
import { retirementGap } from '../../engine/retirement-gap';
import type { App } from '../../app/app-data';

export const CHART_WIDTH = 860;
export const PROJECTION_HEIGHT = 170;
export const HISTORY_HEIGHT = 120;
// The retirement label is about 124 units wide; past this point it flips to the marker's left.
const LABEL_FLIP_X = CHART_WIDTH - 140;

export type Tone = 'good' | 'warn' | 'bad' | 'muted';

export interface TileText {
  value: string;
  sub: string;
  tone?: Tone;
}

export interface OverviewFigures {
  retirementSavings: number;
  bankTotal: number;
  stockValue: number;
  stockGain: number;
  stockGainPct: number;
  missingRates: string[];
  spendingSet: boolean;
  freshStart: boolean;
  firstShort: ProjectionRow | undefined;
  success: number | undefined;
  retirementIndex: number;
  retirementYear: number;
  gap: number | undefined;
  chartScale: number;
}

/** Every figure the page shows, in home-currency units. */
export function overviewFigures(app: App): OverviewFigures {
  const { data, rows, quick, planInput, baseYear } = app;
  const { doc } = data;
  const retirementSavings = data.customs.reduce((sum, a) => sum + toHome(doc, a.balance, a.currency), 0);
  const bankTotal = data.bankAccounts.reduce((sum, b) => sum + toHome(doc, registerBalance(data, b), b.currency), 0);
  let stockValue = 0;
  let stockCost = 0;
  for (const lot of data.stocks) {
    const shares = amountOrZero(lot.shares);
    stockValue += toHome(doc, shares * amountOrZero(lot.currentPrice), lot.currency);
    stockCost += toHome(doc, shares * amountOrZero(lot.buyPrice), lot.currency);
  }
  const stockGain = stockValue - stockCost;
  const spendingSet = doc.assumptions.retireSpending > 0;
  const { age, retirementAge } = doc.profile;
  const retirementIndex = rows.length === 0 ? 0 : Math.min(Math.max(retirementAge - age, 0), rows.length - 1);
  return {
    retirementSavings,
    bankTotal,
    stockValue,
    stockGain,
    stockGainPct: stockCost === 0 ? 0 : (stockGain / stockCost) * 100,
    missingRates: currenciesWithoutRate(data),
    spendingSet,
    freshStart:
      !spendingSet &&
      retirementSavings + bankTotal + stockValue === 0 &&
      Object.values(data.txns).every((list) => list.length === 0),
    firstShort: firstShortfall(rows),
    success: quick?.success,
    retirementIndex,
    retirementYear: baseYear + retirementAge - age,
    gap: retirementGap(rows, planInput),
    chartScale: Math.max(1, ...rows.map((r) => r.total), ...(quick ? quick.p90 : [])),
  };
}

/** "Marla & Teo · joint plan", "Marla’s plan" or "Your plan". */
export function planHeading(profile: Profile): string {
  if (profile.partner?.enabled) return `${profile.name || 'You'} & ${profile.partner.name || 'partner'} · joint plan`;
  return profile.name ? `${profile.name}’s plan` : 'Your plan';
}

/** The readiness tile: whether the simulated futures last to the horizon. */
export function readinessText(spendingSet: boolean, success: number | undefined, horizonAge: number): TileText {
  if (!spendingSet) return { value: 'Not set up', sub: 'set retirement spending on the Plan tab to run this check', tone: 'muted' };
  if (success === undefined) return { value: 'Checking…', sub: 'running futures', tone: 'muted' };
  const sub = `${Math.round(success * 100)}% of simulated futures last to ${horizonAge}`;
  if (success >= 0.85) return { value: 'On track', sub, tone: 'good' };
  if (success >= 0.7) return { value: 'Close', sub, tone: 'warn' };
  return { value: 'Behind', sub, tone: 'bad' };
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

/** Where the retirement marker stands on the projection chart. */
export function markerX(retirementIndex: number, rowCount: number): number {
  return (retirementIndex / Math.max(1, rowCount - 1)) * CHART_WIDTH;
}

/** The label sits right of the marker unless that would run past the chart's edge. */
export function markerLabelX(x: number): number {
  return x > LABEL_FLIP_X ? x - 132 : x + 8;
}

/** "+$28,000 since 2026-05-01": the change over the recorded history. */
export function historyChangeText(firstCents: number, lastCents: number, firstDate: string): string {
  const change = (lastCents - firstCents) / 100;
  return `${change >= 0 ? '+' : '\u2212'}${formatHomeMoney(Math.abs(change))} since ${firstDate}`;
}
