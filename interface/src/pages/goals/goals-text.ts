// The Goals page's wording: a goal's progress line and what the loan calculator says.
import { goalProgress } from '../../engine/goal-progress';
import { loanSummary } from '../../engine/loan';
import { formatHomeMoney, formatHomeMoneyExact } from '../../engine/money-format';
import { MAX_UNITS, withinLimit } from '../../model/figure-limits';
import type { Goal } from '../../model/records';
import type { LoanForm } from './loan-form';

/** "$2,500 of $10,000 · 25% — by 2028"; the year only when the goal has one of its own. */
export function goalProgressText(goal: Goal): string {
  const percent = Math.round(goalProgress(goal.currentCents, goal.targetCents));
  const amounts = `${formatHomeMoney(goal.currentCents / 100)} of ${formatHomeMoney(goal.targetCents / 100)}`;
  const by = goal.deadlineYear === null ? '' : ` — by ${goal.deadlineYear}`;
  return `${amounts} · ${percent}%${by}`;
}

/**
 * A loan figure as written, or, beyond the money limit (a trillion borrowed at 50 % over a
 * hundred years), that it is more than Tallowmere can figure rather than a long row of digits.
 */
function withinMoney(amount: number, format: (amount: number) => string): string {
  return withinLimit(amount, MAX_UNITS) ? format(amount) : `More than ${formatHomeMoney(MAX_UNITS)}`;
}

export interface LoanTile {
  caption: string;
  value: string;
  sub: string;
}

/** The calculator's three tiles: the monthly payment, the interest, and everything paid. */
export function loanTiles({ price, down, rate, months }: Pick<LoanForm, 'price' | 'down' | 'rate' | 'months'>): LoanTile[] {
  const summary = loanSummary(price, down, rate, months);
  return [
    {
      caption: 'Monthly payment',
      value: withinMoney(summary.monthly, formatHomeMoneyExact),
      sub: `on ${formatHomeMoney(summary.principal)} financed`,
    },
    { caption: 'Total interest', value: withinMoney(summary.totalInterest, formatHomeMoney), sub: `over ${months} months` },
    { caption: 'All-in cost', value: withinMoney(summary.totalPaid + down, formatHomeMoney), sub: 'down payment + every payment' },
  ];
}

/** Added "House down payment" as a $70,000 goal. */
export function savedGoalMessage(label: string, down: number, updated = false): string {
  return updated ? `Updated "${label}" to a ${formatHomeMoney(down)} goal.` : `Added "${label}" as a ${formatHomeMoney(down)} goal.`;
}
