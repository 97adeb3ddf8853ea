// The plan's people, goals and one-time events as the printed summary lists them: who is in
// the household with their ages and Social Security, what they are saving toward, and the lump
// sums the projection counts. Money in today's home-currency units.
import { formatHomeMoney } from '../../../engine/money-format';
import type { Goal, OneTimeEvent } from '../../../model/records';
import type { PlanDocument } from '../../../model/plan-document';

/**
 * Who the plan is for, in one line under the title: "Marla, 47, retiring at 62, Social Security
 * $2,100/mo from 67 · Teo (partner), 45, Social Security $1,650/mo from 67 (today's USD)".
 */
export function householdText(doc: PlanDocument): string {
  const { profile, socialSecurity } = doc;
  const people = [
    `${profile.name || 'You'}, ${profile.age}, retiring at ${profile.retirementAge}, Social Security ${formatHomeMoney(socialSecurity.estimatedMonthly)}/mo from ${socialSecurity.claimAge}`,
  ];
  const partner = profile.partner;
  if (partner.enabled) {
    people.push(`${partner.name || 'Partner'} (partner), ${partner.age}, Social Security ${formatHomeMoney(partner.ssMonthly)}/mo from ${partner.ssClaimAge}`);
  }
  return `${people.join(' · ')} (today's ${doc.currency})`;
}

/** "Emergency fund: $19,400 of $25,000 by 2026". */
export function goalLine(goal: Goal): string {
  const by = goal.deadlineYear === null ? '' : ` by ${goal.deadlineYear}`;
  return `${goal.label}: ${formatHomeMoney(goal.currentCents / 100)} of ${formatHomeMoney(goal.targetCents / 100)}${by}`;
}

/** "2031 · Roof −$25,000" (out) or "2035 · Inheritance +$50,000" (in), by year. */
export function eventLines(events: readonly OneTimeEvent[]): string[] {
  return [...events]
    .sort((a, b) => a.year - b.year)
    .map((event) => `${event.year} · ${event.label} ${event.kind === 'inflow' ? '+' : '\u2212'}${formatHomeMoney(Math.abs(event.amount))}`);
}
