// A backup's plan values brought into the ranges the fields accept. A document written by hand,
// by an older version or by another program can hold a plan-to age of 100000 or a negative
// rate; the import keeps the document but moves each such value to the nearest one allowed,
// and lists what it moved so the status can say so.
import {
  AGE,
  MONEY,
  PERCENT,
  PHASE_PERCENT,
  planToAge,
  RATE_OR_ZERO,
  RETURN_PERCENT,
  withinRule,
  type NumberRule,
} from '../../app/widgets';
import type { BackupDocument } from '../../model/backup-document';

/** One value the import moved into range; `to` is null for a rate dropped to "no rate". */
export interface Adjustment {
  label: string;
  from: number;
  to: number | null;
}

type Holder = Record<string, unknown>;

interface RangedField {
  label: string;
  /** The object holding the value, or undefined when the document lacks it. */
  holder(document: BackupDocument): Holder | undefined;
  key: string;
  rule(document: BackupDocument): NumberRule;
}

const profile = (d: BackupDocument) => d.profile as unknown as Holder | undefined;
const partner = (d: BackupDocument) => d.profile?.partner as unknown as Holder | undefined;
const assumptions = (d: BackupDocument) => d.assumptions as unknown as Holder | undefined;
const socialSecurity = (d: BackupDocument) => d.socialSecurity as unknown as Holder | undefined;
const otherIncome = (d: BackupDocument) => d.otherIncome as unknown as Holder | undefined;
const pension = (d: BackupDocument) => d.accounts?.pension as unknown as Holder | undefined;

function field(label: string, holder: RangedField['holder'], key: string, rule: NumberRule): RangedField {
  return { label, holder, key, rule: () => rule };
}

// In this order: the plan-to age is checked against the age as already moved.
const FIELDS: readonly RangedField[] = [
  field('Age', profile, 'age', AGE),
  field('Retirement age', profile, 'retirementAge', AGE),
  field('Current annual income', profile, 'annualIncome', MONEY),
  field("Partner's age", partner, 'age', AGE),
  field("Partner's Social Security", partner, 'ssMonthly', MONEY),
  field("Partner's claim age", partner, 'ssClaimAge', AGE),
  field('Expected return', assumptions, 'expectedReturn', RETURN_PERCENT),
  field('Inflation', assumptions, 'inflation', RETURN_PERCENT),
  field('Volatility', assumptions, 'stdev', PERCENT),
  field('Share in stocks', assumptions, 'stockShare', PERCENT),
  field('Tax rate', assumptions, 'taxRate', PERCENT),
  field('Retirement spending', assumptions, 'retireSpending', MONEY),
  field('Go-go spending', assumptions, 'gogo', PHASE_PERCENT),
  field('Slow-go spending', assumptions, 'slow', PHASE_PERCENT),
  field('No-go spending', assumptions, 'nogo', PHASE_PERCENT),
  field('Slow-go from age', assumptions, 'phase2Age', AGE),
  field('No-go from age', assumptions, 'phase3Age', AGE),
  { label: 'Plan to age', holder: assumptions, key: 'horizonAge', rule: (d) => planToAge(Number(d.profile?.age)) },
  field('Social Security', socialSecurity, 'estimatedMonthly', MONEY),
  field('Social Security claim age', socialSecurity, 'claimAge', AGE),
  field('Other income', otherIncome, 'monthlyAmount', MONEY),
  field('Pension', pension, 'monthlyBenefit', MONEY),
  field('Pension start age', pension, 'startAge', AGE),
  field('Pension cost-of-living increase', pension, 'colaPct', PERCENT),
];

/** The allowed value nearest to a number outside an inclusive or whole rule. */
export function nearestAllowed(value: number, rule: NumberRule): number {
  // A whole rule's exclusive bound moves one step inside it.
  const whole = rule.whole || rule.round;
  const step = whole ? 1 : 0;
  const low = rule.minExclusive ? rule.min + step : rule.min;
  const high = rule.maxExclusive ? rule.max - step : rule.max;
  const rounded = whole ? Math.round(value) : value;
  return Math.min(high, Math.max(low, rounded));
}

/**
 * A copy of the document with every plan value inside its field's range, and the list of what
 * moved. Missing values and values that are not numbers are left to the backup reader's
 * defaults; a rate outside the rate rule becomes 0, "no rate yet".
 */
export function clampPlanValues(document: BackupDocument): { document: BackupDocument; adjusted: Adjustment[] } {
  const copy = structuredClone(document);
  const adjusted: Adjustment[] = [];
  for (const ranged of FIELDS) {
    const holder = ranged.holder(copy);
    const value = holder?.[ranged.key];
    if (typeof value !== 'number' || Number.isNaN(value)) continue;
    const rule = ranged.rule(copy);
    if (withinRule(value, rule)) continue;
    const to = nearestAllowed(value, rule);
    holder![ranged.key] = to;
    adjusted.push({ label: ranged.label, from: value, to });
  }
  for (const [code, rate] of Object.entries(copy.rates ?? {})) {
    if (typeof rate !== 'number' || withinRule(rate, RATE_OR_ZERO)) continue;
    copy.rates![code] = 0;
    adjusted.push({ label: `${code} rate`, from: rate, to: null });
  }
  return { document: copy, adjusted };
}
