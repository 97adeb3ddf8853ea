// The Retirement page's records and figures: new accounts, the other-income reading, and the
// claim-age rows with the plan change each row offers.
import type { ClaimAgeOutcome } from '../../engine/claim-age';
import type { PlanDocument } from '../../model/plan-document';
import type { CustomAccount } from '../../model/records';
import { parseStatementAmount } from '../../statements/amounts';
import { MONEY, withinRule, type NumberCheck } from '../../app/widgets';

/** The account "+ Add account" appends. */
export function newRetirementAccount(id: string): CustomAccount {
  return { id, label: 'New account', kind: 'traditional', balance: 0, contribution: 0, employerMatch: 0 };
}

/**
 * Other income as people type it: "1,500" and "$1,500.00" are 1500, "1.234,56" is 1234.56.
 * Text holding no number counts 0; an amount outside the money range (negative, above a
 * trillion, or too long to be finite) is refused with the range's reason.
 */
export function readOtherIncome(text: string): NumberCheck {
  // The statement reader settles a decimal comma against thousands separators the same way.
  // It reads no amount from text without digits (empty: no other income) and none from digits
  // beyond what money can be, which the rule refuses.
  const read = parseStatementAmount(text);
  const value = read ?? (/\d/.test(text) ? Infinity : 0);
  return withinRule(value, MONEY) ? { ok: true, value: value === 0 ? 0 : value } : { ok: false, reason: MONEY.reason };
}

/** One row of the claim-age table. */
export interface ClaimAgeRow extends ClaimAgeOutcome {
  /** The plan already claims at exactly this age. */
  current: boolean;
}

/** The outcomes in age order, the one at the plan's own claim age marked current. */
export function claimAgeRows(outcomes: readonly ClaimAgeOutcome[], planClaimAge: number): ClaimAgeRow[] {
  return [...outcomes]
    .sort((a, b) => a.claimAge - b.claimAge)
    .map((outcome) => ({ ...outcome, current: outcome.claimAge === planClaimAge }));
}

/** Adopting a row: its claiming age, and its monthly benefit in whole units (halves upward). */
export function planOnClaimAge(doc: PlanDocument, outcome: ClaimAgeOutcome): void {
  doc.socialSecurity.claimAge = outcome.claimAge;
  doc.socialSecurity.estimatedMonthly = Math.round(outcome.monthly);
}
