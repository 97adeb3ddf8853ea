// The Overview's figures, computed from the app state at every redraw. Kept apart from the
// cards so every state of every tile, chart and list can be checked without drawing it.
import type { AppData } from '../../app/app-data';
import { seriesMax } from '../../engine/chart-paths';
import { amountOrZero, currenciesWithoutRate, toHome } from '../../engine/currency';
import { goalProgress } from '../../engine/goal-progress';
import { formatHomeMoney, formatMoney, formatMoneyExact } from '../../engine/money-format';
import { registerBalance, registerSize } from '../../engine/net-worth';
import { firstShortfall, type ProjectionRow } from '../../engine/projection';
import { retirementGap } from '../../engine/retirement-gap';
import { retirementIndex, retirementYear } from '../../engine/retirement-index';
import type { OverviewApp } from './overview-app';

export const CHART_WIDTH = 860;
export const PROJECTION_HEIGHT = 170;
export const HISTORY_HEIGHT = 120;

export interface OverviewFigures {
  netWorth: number;
  retirementSavings: number;
  bankTotal: number;
  stockValue: number;
  stockGain: number;
  stockGainPct: number;
  missingRates: string[];
  spendingSet: boolean;
  freshStart: boolean;
  /** Number of projection years; 0 when the plan-to age is not above the age. */
  planYears: number;
  firstShort: ProjectionRow | undefined;
  success: number | undefined;
  retirementIndex: number;
  retirementYear: number;
  gap: number | undefined;
  chartScale: number;
  /** The age the projection reaches: the plan-to age, or less when a lifetime ends first. */
  lastAge: number;
}

/** Every figure the page shows, in home-currency units. */
export function overviewFigures(app: OverviewApp): OverviewFigures {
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
  return {
    netWorth: retirementSavings + bankTotal + stockValue,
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
      data.bankAccounts.every((account) => registerSize(data, account.id) === 0),
    planYears: rows.length,
    firstShort: firstShortfall(rows),
    success: quick?.success,
    retirementIndex: retirementIndex(doc.profile, rows.length),
    retirementYear: retirementYear(doc.profile, baseYear),
    gap: retirementGap(rows, planInput),
    chartScale: seriesMax([rows.map((r) => r.total), quick ? quick.p90 : []]),
    lastAge: rows.at(-1)?.age ?? doc.assumptions.horizonAge,
  };
}

/** Net worth per recorded day in units, and the scale of its chart. */
export function historySeries(data: Pick<AppData, 'snapshots'>): { values: number[]; scale: number } {
  const values = data.snapshots.map((s) => s.netWorthCents / 100);
  return { values, scale: seriesMax([values]) };
}

export interface AccountLine {
  key: string;
  label: string;
  sub: string;
  value: string;
}

/** The rows of the accounts card, each in its own currency, unconverted. */
export function accountLines(data: AppData): AccountLine[] {
  const home = data.doc.currency;
  const lines: AccountLine[] = [];
  for (const a of data.customs) {
    if (!(a.balance > 0 || a.contribution > 0)) continue;
    lines.push({ key: `c-${a.id}`, label: a.label, sub: a.kind, value: formatMoney(a.currency || home, a.balance) });
  }
  const pension = data.doc.accounts.pension;
  if (pension.monthlyBenefit > 0) {
    lines.push({
      key: 'pension',
      label: pension.label || 'Pension',
      sub: `from age ${pension.startAge}`,
      value: `${formatMoney(pension.currency || home, pension.monthlyBenefit)}/mo`,
    });
  }
  for (const b of data.bankAccounts) {
    lines.push({
      key: `b-${b.id}`,
      label: b.name,
      sub: b.type.toLowerCase(),
      value: formatMoneyExact(b.currency || home, registerBalance(data, b)),
    });
  }
  return lines;
}

export interface GoalLine {
  key: string;
  label: string;
  /** "$1,200 / $5,000" in the display currency. */
  amounts: string;
  /** Bar fill in percent, 0 to 100. */
  progress: number;
  /** The bars alternate colours by position: first, third … good; second, fourth … bad. */
  tone: 'good' | 'bad';
}

/** The rows of the goals card, in list order. */
export function goalLines(data: Pick<AppData, 'goals'>): GoalLine[] {
  return data.goals.map((goal, i) => ({
    key: goal.id,
    label: goal.label,
    amounts: `${formatHomeMoney(goal.currentCents / 100)} / ${formatHomeMoney(goal.targetCents / 100)}`,
    progress: goalProgress(goal.currentCents, goal.targetCents),
    tone: i % 2 === 0 ? 'good' : 'bad',
  }));
}
