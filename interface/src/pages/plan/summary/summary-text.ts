// The wordings of the printed plan summary: who it is for and when it was prepared, its four
// tiles, the rate and assumptions notes under the tables, and the footer.
import { PRODUCT_NAME, PRODUCT_PAGE_URL, PUBLISHER_NAME } from '../../../constants';
import { currenciesInUse } from '../../../engine/currency';
import { longDate } from '../../../engine/date-format';
import { formatHomeMoney } from '../../../engine/money-format';
import type { ProjectionRow } from '../../../engine/projection';
import { rmdStartAge } from '../../../engine/rmd';
import type { PlanDocument, PlanSnapshot, Profile } from '../../../model/plan-document';


/** "Marla & Teo · prepared December 14, 2026": the names and today's local date. */
export function preparedLine(profile: Profile, now: Date): string {
  const names = profile.partner.enabled
    ? `${profile.name || 'Primary'} & ${profile.partner.name || 'partner'}`
    : profile.name || 'Personal plan';
  return `${names} · prepared ${longDate(now)}`;
}

export interface SummaryTile {
  caption: string;
  value: string;
  sub: string;
}

/** What the four tiles need beyond the plan document. */
export interface TileFigures {
  netWorth: number;
  gap: number | undefined;
  quick: { success: number; runs: number } | null;
  retirementYear: number;
  firstShort: ProjectionRow | undefined;
}

/** Net worth, the gap, the simulated staying power and the retirement date. */
export function summaryTiles(doc: PlanDocument, figures: TileFigures): SummaryTile[] {
  const { retirementAge } = doc.profile;
  const { horizonAge } = doc.assumptions;
  const { gap, quick, firstShort } = figures;
  return [
    { caption: 'Net worth', value: formatHomeMoney(figures.netWorth), sub: 'everything, today' },
    {
      caption: `The gap at ${retirementAge}`,
      value: gap === undefined ? '—' : gap > 0 ? `${formatHomeMoney(gap)}/yr` : 'None',
      sub: `annual spending not covered by guaranteed income (today's ${doc.currency})`,
    },
    {
      caption: 'Simulated staying power',
      value: quick ? `${Math.round(quick.success * 100)}%` : '—',
      sub: `of ${quick?.runs ?? 0} market futures last to age ${horizonAge}`,
    },
    {
      caption: 'Retirement',
      value: `${figures.retirementYear} · age ${retirementAge}`,
      sub: firstShort ? `money runs out ~age ${firstShort.age}` : `lasts past age ${horizonAge}`,
    },
  ];
}

/** The rates behind the home-currency column, as typed (0 too); undefined when all is in the home currency. */
export function rateNote(snapshot: PlanSnapshot): string | undefined {
  const codes = currenciesInUse(snapshot);
  if (codes.length === 0) return undefined;
  const home = snapshot.doc.currency;
  const items = codes.map((code) => {
    const rate: unknown = snapshot.doc.rates?.[code];
    return `1 ${code} = ${typeof rate === 'number' ? String(rate) : '—'} ${home}`;
  });
  return `Exchange rates used (set manually): ${items.join(' · ')}`;
}

/** The assumptions behind the milestones table, in one paragraph. */
export function assumptionsNote(doc: PlanDocument, baseYear: number): string {
  const a = doc.assumptions;
  const home = doc.currency;
  const rmdAge = rmdStartAge(baseYear - doc.profile.age);
  return (
    `Assumptions: ${a.expectedReturn}% average return, ±${a.stdev}% volatility, ${a.inflation}% inflation, ` +
    `${a.taxRate}% effective tax on pre-tax withdrawals; spending ${formatHomeMoney(a.retireSpending)}/yr in today's ` +
    `${home} (${a.gogo}% go-go, ${a.slow}% from ${a.phase2Age}, ${a.nogo}% from ${a.phase3Age}); required minimum ` +
    `distributions from age ${rmdAge}. Nominal (future) dollars in the table above.`
  );
}

/** The publisher's line and the disclaimer under the report. */
export const SUMMARY_FOOTER =
  `Prepared with ${PRODUCT_NAME} — a free, local-first planning tool from ${PUBLISHER_NAME} · ` +
  `${PRODUCT_PAGE_URL.replace(/^[a-z][a-z0-9+.-]*:\/\//i, '')}. Educational projection from user-entered figures — ` +
  'not financial, investment, tax, or legal advice; no projection is a guarantee. Consult a licensed professional ' +
  'before acting.';
