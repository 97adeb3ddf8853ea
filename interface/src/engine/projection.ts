// The year-by-year projection: three tax buckets grown with a yearly return, working years
// contributing and retirement years drawing down. Everything that does not depend on the
// returns is worked out once per plan (`prepareProjection`), so that the Monte Carlo can run
// thousands of futures through `runProjection` without allocating.
import type { PlanInput } from '../model/plan-document';
import { amountOrZero } from './amount';
import { rmdDivisor, rmdStartAge } from './rmd';

export type Phase = 'Working' | 'Go-go' | 'Slow-go' | 'No-go';

/** One year of the projection; money in nominal home-currency units. */
export interface ProjectionRow {
  age: number;
  year: number;
  phase: Phase;
  income: number;
  spend: number;
  wd: number;
  trad: number;
  roth: number;
  taxable: number;
  total: number;
  short: boolean;
}

const PHASES: readonly Phase[] = ['Working', 'Go-go', 'Slow-go', 'No-go'];
const WORKING = 0;

/** No drawn returns: every year grows at the expected return. */
const NO_RETURNS = new Float64Array(0);

/** A need left over of this much or less is rounding noise, not a shortfall. */
const SHORT_TOLERANCE = 1;

/** The return-independent half of a projection: opening state and per-year figures. */
export interface PreparedProjection {
  years: number;
  expectedReturn: number;
  taxRate: number;
  openTrad: number;
  openRoth: number;
  openTaxable: number;
  tradContribution: number;
  rothContribution: number;
  taxableContribution: number;
  age: Float64Array;
  year: Float64Array;
  phase: Uint8Array;
  /** Retirement: spending and outflows; working: the outflows when above 0. */
  spend: Float64Array;
  income: Float64Array;
  inflows: Float64Array;
  /** Retirement: spending not met by income; working: the outflows to pay from taxable. */
  need: Float64Array;
  /** The distribution divisor, or 0 in a year without a required distribution. */
  divisor: Float64Array;
}

/**
 * The return-dependent half, filled by `runProjection`: one entry per year, year k's total at
 * `total[totalAt + k * totalStride]`.
 */
export interface ProjectionTrace {
  /** False when only the totals are kept: the other arrays are then empty and left unwritten. */
  detailed: boolean;
  totalAt: number;
  totalStride: number;
  wd: Float64Array;
  trad: Float64Array;
  roth: Float64Array;
  taxable: Float64Array;
  total: Float64Array;
  short: Uint8Array;
}

/**
 * The oldest age a projection runs to. The fields refuse a plan-to age above it, but an old
 * database or a backup can still hold 100000, and a projection that long stalls every redraw.
 */
export const LIFETIME_AGE = 120;

/** Number of rows: ages from `age` to `horizonAge` (at most the lifetime age) inclusive, step 1. */
export function projectionYears(plan: PlanInput): number {
  const { age } = plan.profile;
  const horizon = Math.min(plan.assumptions.horizonAge, LIFETIME_AGE);
  // Also bounded when the age itself is far below any real one (an age of −5 was once accepted).
  return horizon >= age ? Math.min(Math.floor(horizon - age) + 1, LIFETIME_AGE + 1) : 0;
}

/** Works out the opening balances and every figure of each year that no return affects. */
export function prepareProjection(plan: PlanInput, baseYear: number): PreparedProjection {
  const { profile, assumptions: as, socialSecurity: ss } = plan;
  const partner = profile.partner;
  const pension = plan.accounts.pension;
  const years = projectionYears(plan);

  let openTaxable = 0;
  for (const lot of plan.stocks) openTaxable += amountOrZero(lot.shares) * amountOrZero(lot.currentPrice);
  let openTrad = 0;
  let openRoth = 0;
  let tradContribution = 0;
  let rothContribution = 0;
  let taxableContribution = 0;
  const annualIncome = amountOrZero(profile.annualIncome);
  for (const account of plan.customAccounts) {
    if (account.kind === 'roth') {
      openRoth += amountOrZero(account.balance);
      rothContribution += amountOrZero(account.contribution);
    } else if (account.kind === 'taxable') {
      openTaxable += amountOrZero(account.balance);
      taxableContribution += amountOrZero(account.contribution);
    } else {
      openTrad += amountOrZero(account.balance);
      tradContribution += amountOrZero(account.contribution);
      tradContribution += (annualIncome * amountOrZero(account.employerMatch)) / 100;
    }
  }

  const inflation = amountOrZero(as.inflation) / 100;
  const rmdAge = rmdStartAge(baseYear - profile.age);
  const retireSpending = amountOrZero(as.retireSpending);
  const ownMonthly = amountOrZero(ss.estimatedMonthly);
  const partnerMonthly = amountOrZero(partner?.ssMonthly);
  const partnerClaimAge = amountOrZero(partner?.ssClaimAge) || 67;
  const pensionMonthly = amountOrZero(pension?.monthlyBenefit);
  const pensionStart = amountOrZero(pension?.startAge) || 65;
  const cola = 1 + amountOrZero(pension?.colaPct) / 100;
  const otherYearly = amountOrZero(plan.otherIncome?.monthlyAmount) * 12;
  const events = plan.events ?? [];

  const p: PreparedProjection = {
    years,
    expectedReturn: amountOrZero(as.expectedReturn) / 100,
    taxRate: amountOrZero(as.taxRate) / 100,
    openTrad,
    openRoth,
    openTaxable,
    tradContribution,
    rothContribution,
    taxableContribution,
    age: new Float64Array(years),
    year: new Float64Array(years),
    phase: new Uint8Array(years),
    spend: new Float64Array(years),
    income: new Float64Array(years),
    inflows: new Float64Array(years),
    need: new Float64Array(years),
    divisor: new Float64Array(years),
  };

  for (let k = 0; k < years; k++) {
    const a = profile.age + k;
    const f = Math.pow(1 + inflation, k);
    const year = baseYear + k;
    let inflows = 0;
    let outflows = 0;
    for (const event of events) {
      if (event.year !== year) continue;
      if (event.kind === 'inflow') inflows += amountOrZero(event.amount) * f;
      else outflows += amountOrZero(event.amount) * f;
    }
    p.age[k] = a;
    p.year[k] = year;
    p.inflows[k] = inflows;
    if (a < profile.retirementAge) {
      p.phase[k] = WORKING;
      p.spend[k] = outflows > 0 ? outflows : 0;
      p.need[k] = p.spend[k];
      continue;
    }
    const phase = a < as.phase2Age ? 1 : a < as.phase3Age ? 2 : 3;
    const share = phase === 1 ? as.gogo : phase === 2 ? as.slow : as.nogo;
    const spend = ((retireSpending * share) / 100) * f + outflows;
    let socialSecurity = a >= ss.claimAge ? ownMonthly * 12 * f : 0;
    if (partner?.enabled && a - (profile.age - partner.age) >= partnerClaimAge) {
      socialSecurity += partnerMonthly * 12 * f;
    }
    const pensionIncome = a >= pensionStart ? pensionMonthly * 12 * Math.pow(cola, a - pensionStart) : 0;
    const income = socialSecurity + pensionIncome + otherYearly;
    p.phase[k] = phase;
    p.spend[k] = spend;
    p.income[k] = income;
    p.need[k] = Math.max(0, spend - income);
    p.divisor[k] = a >= rmdAge ? rmdDivisor(a) : 0;
  }
  return p;
}

/** Empty per-year buffers for `runProjection`. */
export function createTrace(years: number): ProjectionTrace {
  return {
    detailed: true,
    totalAt: 0,
    totalStride: 1,
    wd: new Float64Array(years),
    trad: new Float64Array(years),
    roth: new Float64Array(years),
    taxable: new Float64Array(years),
    total: new Float64Array(years),
    short: new Uint8Array(years),
  };
}

/**
 * A trace that keeps only the totals, written into `totals` every `stride` entries from
 * `totalAt` on. The Monte Carlo points it at its year-major buffer, moving `totalAt` to each
 * future's column: each total is stored once, and the four buckets and the shortfall flag that
 * it never reads are not stored at all (5,000 futures: 1 ms of processor time in 17).
 */
export function createTotalsTrace(totals: Float64Array, stride: number): ProjectionTrace {
  const empty = new Float64Array(0);
  return {
    detailed: false,
    totalAt: 0,
    totalStride: stride,
    wd: empty,
    trad: empty,
    roth: empty,
    taxable: empty,
    total: totals,
    short: new Uint8Array(0),
  };
}

/**
 * Runs the buckets through every year with the given returns (fractions, one per row; the
 * expected return where none is given) and reports whether any year fell short.
 */
export function runProjection(
  p: PreparedProjection,
  returns: ArrayLike<number> | null,
  trace: ProjectionTrace,
): boolean {
  const t = p.taxRate;
  const keep = 1 - t;
  // Read once into locals: the Monte Carlo runs this loop for every year of thousands of
  // futures, and the stores into the trace below would otherwise make every read of the plan's
  // arrays go through its object again (5,000 futures: 2.7 ms of processor time before).
  const { years, inflows, phase, need: needs, divisor: divisors, tradContribution, rothContribution, taxableContribution } = p;
  const drawn = returns ?? NO_RETURNS;
  const given = Math.min(drawn.length, years);
  const { detailed, totalAt, totalStride } = trace;
  const { wd: wdOut, trad: tradOut, roth: rothOut, taxable: taxableOut, total: totalOut, short: shortOut } = trace;
  let trad = p.openTrad;
  let roth = p.openRoth;
  let taxable = p.openTaxable;
  let anyShort = false;
  for (let k = 0; k < years; k++) {
    const r = k < given ? drawn[k] : p.expectedReturn;
    const growth = 1 + r;
    let wd = 0;
    let short = false;
    taxable += inflows[k];
    if (phase[k] === WORKING) {
      const outflows = needs[k];
      if (outflows > 0) {
        // Only the taxable bucket pays for outflows before retirement.
        const paid = Math.min(taxable, outflows);
        taxable -= paid;
        wd = paid;
        short = outflows - paid > SHORT_TOLERANCE;
      }
      trad = (trad + tradContribution) * growth;
      roth = (roth + rothContribution) * growth;
      taxable = (taxable + taxableContribution) * growth;
    } else {
      let need = needs[k];
      const divisor = divisors[k];
      if (divisor > 0 && trad > 0) {
        const rmd = trad / divisor;
        trad -= rmd;
        wd += rmd;
        const afterTax = rmd * keep;
        const used = Math.min(afterTax, need);
        need -= used;
        taxable += afterTax - used; // what spending does not need is reinvested
      }
      const fromTaxable = Math.min(taxable, need);
      taxable -= fromTaxable;
      need -= fromTaxable;
      wd += fromTaxable;
      if (need > 0 && trad > 0) {
        const gross = Math.min(trad, need / keep);
        trad -= gross;
        need -= gross * keep;
        wd += gross;
      }
      if (need > 0 && roth > 0) {
        const fromRoth = Math.min(roth, need);
        roth -= fromRoth;
        need -= fromRoth;
        wd += fromRoth;
      }
      short = need > SHORT_TOLERANCE;
      trad *= growth;
      roth *= growth;
      taxable *= growth;
    }
    totalOut[totalAt + k * totalStride] = trad + roth + taxable;
    if (detailed) {
      wdOut[k] = wd;
      tradOut[k] = trad;
      rothOut[k] = roth;
      taxableOut[k] = taxable;
      shortOut[k] = short ? 1 : 0;
    }
    if (short) anyShort = true;
  }
  return !anyShort;
}

/** One row per year from the current age to the horizon, with the expected or the given returns. */
export function projectPlan(plan: PlanInput, baseYear: number, returns?: ArrayLike<number>): ProjectionRow[] {
  const p = prepareProjection(plan, baseYear);
  const trace = createTrace(p.years);
  runProjection(p, returns ?? null, trace);
  const rows: ProjectionRow[] = [];
  for (let k = 0; k < p.years; k++) {
    rows.push({
      age: p.age[k],
      year: p.year[k],
      phase: PHASES[p.phase[k]],
      income: p.income[k],
      spend: p.spend[k],
      wd: trace.wd[k],
      trad: trace.trad[k],
      roth: trace.roth[k],
      taxable: trace.taxable[k],
      total: trace.total[k],
      short: trace.short[k] === 1,
    });
  }
  return rows;
}

/** The first year the money does not last, if any. */
export function firstShortfall(rows: readonly ProjectionRow[]): ProjectionRow | undefined {
  return rows.find((row) => row.short);
}
