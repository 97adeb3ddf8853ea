// Every wording of the Plan page, assembled from the plan's figures. The dollar figures in the
// health-insurance note are fixed text: they describe the US market whatever the home currency.
import { formatHomeMoney, formatHomeMoneyExact } from '../../engine/money-format';
import type { ProjectionRow } from '../../engine/projection';
import { spendingCheck, TRUSTED_DAYS, TRUSTED_DEBITS, type SpendingEstimate } from '../../engine/spending';
import type { PlanDocument } from '../../model/plan-document';

/** "Retiring in 2041 at age 62 with about $1,678,484, spending $72,000 a year in today's dollars, …". */
export function planSentence(
  doc: PlanDocument,
  retirementYear: number,
  retirementRow: ProjectionRow | undefined,
  firstShort: ProjectionRow | undefined,
): string {
  const { retirementAge } = doc.profile;
  const { retireSpending, horizonAge } = doc.assumptions;
  const outcome = firstShort
    ? `your money runs out around age ${firstShort.age}.`
    : `your money lasts past age ${horizonAge}.`;
  return (
    `Retiring in ${retirementYear} at age ${retirementAge} with about ${formatHomeMoney(retirementRow?.total ?? 0)}, ` +
    `spending ${formatHomeMoney(retireSpending)} a year in today's dollars, ${outcome}`
  );
}

export const MEDICARE_AGE = 65;

/** The health-insurance note in its plain and bold runs; joined, they make the sentence. */
export interface HealthInsuranceText {
  lead: string;
  years: string;
  middle: string;
  cost: string;
  tail: string;
}

/** The note for retiring before Medicare, or undefined from 65 on. */
export function healthInsuranceText(retirementAge: number, partnerEnabled: boolean): HealthInsuranceText | undefined {
  if (!(retirementAge < MEDICARE_AGE)) return undefined;
  const years = MEDICARE_AGE - retirementAge;
  return {
    lead: `Retiring at ${retirementAge} leaves `,
    years: `${years} year${years === 1 ? '' : 's'}`,
    middle:
      ` before Medicare starts at 65` +
      (partnerEnabled ? ' (your partner needs their own coverage until their 65 too)' : '') +
      `. Individual coverage before subsidies commonly runs $800–$1,200 a month — at $1,000/mo that's roughly `,
    cost: formatHomeMoney(years * 12000),
    tail:
      " per person in today's dollars. Make sure retirement spending covers it, or add it below as a one-time event " +
      'per bridge year. This is the most commonly missed line item in early-retirement plans.',
  };
}

export const NO_ESTIMATE_TEXT =
  'Keep the Banking register going — once it spans about a month, Tallowmere will show your real monthly spending ' +
  'here and check it against this plan. No guessing.';

/** The texts of the "What you actually spend" card for an estimate and the plan's spending. */
export interface ActualSpendingText {
  /** "$3,303.07/mo " in large serif type. */
  monthly: string;
  /** "≈ $39,637/yr", small and muted beside it. */
  yearly: string;
  /** Where the figure comes from and how it compares with the plan. */
  detail: string;
  /** The button that copies the yearly figure into the plan; undefined while the register is too thin. */
  use: string | undefined;
  /** Why the figure is not offered for the plan yet; undefined once the register is long enough. */
  thin: string | undefined;
  /** The yearly figure in whole home units. */
  annual: number;
}

/**
 * The estimate read against the plan's retirement spending. The gap is stated relative to the
 * register's figure, which is what the sentence compares with: $72,000 planned on $39,637 found
 * is 82 % more, not 45 % (that is the register relative to the plan).
 */
export function actualSpendingText(estimate: SpendingEstimate, planned: number): ActualSpendingText {
  const { annual, gap, thin } = spendingCheck(estimate, planned);
  const pairs = estimate.transferPairs;
  const excluded = pairs > 0 ? ` (${pairs} transfer${pairs === 1 ? '' : 's'} between your own accounts excluded)` : '';
  let verdict: string;
  if (!(planned > 0)) verdict = 'Your plan has no retirement spending set yet.';
  else if (gap === undefined) verdict = `Your plan assumes ${formatHomeMoney(planned)}/yr; the register shows no spending to compare.`;
  else if (Math.abs(gap) <= 10) verdict = `Your plan assumes ${formatHomeMoney(planned)}/yr — close to reality.`;
  else {
    const side = gap > 0 ? 'more' : 'less';
    verdict = `Your plan assumes ${formatHomeMoney(planned)}/yr — ${Math.round(Math.abs(gap))}% ${side} than the register shows.`;
  }
  return {
    monthly: `${formatHomeMoneyExact(estimate.monthlyCents / 100)}/mo `,
    yearly: `≈ ${formatHomeMoney(annual)}/yr`,
    detail: `from ${estimate.debitCount} register entries over ${estimate.days} days${excluded}. ${verdict}`,
    use: thin ? undefined : `Use ${formatHomeMoney(annual)}/yr in the plan`,
    thin: thin
      ? `Too little register to plan on yet — an estimate needs at least ${TRUSTED_DAYS} days and ${TRUSTED_DEBITS} ` +
        'spending entries. Keep the Banking register going and this figure firms up.'
      : undefined,
    annual,
  };
}

/** A money cell of the year-by-year table: "—" for nothing. */
export function moneyOrDash(amount: number): string {
  return amount === 0 ? '—' : formatHomeMoney(amount);
}

export const EVENTS_HINT =
  "Lump sums in or out — an inheritance, a roof, selling the house. Amounts are today's dollars; the projection " +
  'inflates them to their year.';
