// Claiming Social Security at 62, 67 or 70 against the same market futures, and adopting one.
import { useEffect, useState } from 'preact/hooks';
import { Card, HiddenHeader, Note } from '../../app/widgets';
import type { ClaimAgeOutcome } from '../../engine/claim-age';
import { formatHomeMoney } from '../../engine/money-format';
import { scheduleClaimComparison } from './claim-age-run';
import type { RetirementApp } from './retirement-app';
import { claimAgeRows, planOnClaimAge } from './retirement-figures';
import {
  CLAIM_COMPARISON_INTRO,
  futuresColumnTitle,
  NO_SPENDING_TO_COMPARE_TEXT,
  noYearsToCompareText,
  planOnLabel,
  successText,
} from './retirement-text';

function ComparisonTable({ app, outcomes }: { app: RetirementApp; outcomes: ClaimAgeOutcome[] }) {
  const { socialSecurity, assumptions } = app.data.doc;
  return (
    <table class="t claim-ages">
      <thead>
        <tr>
          <th>Claim at</th>
          <th class="num">Monthly benefit (today's $)</th>
          <th class="num">{futuresColumnTitle(assumptions.horizonAge)}</th>
          <th class="num">Median ending balance</th>
          <HiddenHeader class="num" />
        </tr>
      </thead>
      <tbody>
        {claimAgeRows(outcomes, socialSecurity.claimAge).map((row) => (
          <tr key={row.claimAge} class={row.current ? 'current' : undefined}>
            <td>
              {row.claimAge}
              {row.current && <span class="small muted"> · current plan</span>}
            </td>
            <td class="num">{formatHomeMoney(row.monthly)}</td>
            <td class="num">{successText(row.success)}</td>
            <td class="num">{formatHomeMoney(row.endP50)}</td>
            <td class="num">
              {!row.current && (
                <button type="button" class="btn small" onClick={() => app.patchDoc((d) => planOnClaimAge(d, row))}>
                  {planOnLabel(row.claimAge)}
                </button>
              )}
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}

/** The outcomes, "no years" when the plan has none to run, or null while comparing. */
type Compared = ClaimAgeOutcome[] | 'no years' | null;

function ComparisonBody({ app, compared }: { app: RetirementApp; compared: Compared }) {
  if (compared === null) return <p class="small muted comparing">Comparing…</p>;
  if (compared === 'no years') {
    const { profile, assumptions } = app.data.doc;
    return <p class="small claim-why">{noYearsToCompareText(profile.age, assumptions.horizonAge)}</p>;
  }
  return <ComparisonTable app={app} outcomes={compared} />;
}

/** The comparison itself; it lives only while there is a benefit and spending to compare. */
function Comparison({ app }: { app: RetirementApp }) {
  const [compared, setCompared] = useState<Compared>(null);
  const { estimatedMonthly } = app.data.doc.socialSecurity;
  // Every change restarts the pause; the outcomes on screen stay until the new ones are in.
  useEffect(
    () => scheduleClaimComparison(app.planInput, app.baseYear, (next) => setCompared(next ?? 'no years')),
    [app.planInput, app.baseYear, estimatedMonthly],
  );
  return (
    <Card title="When should you claim?">
      <Note class="muted">{CLAIM_COMPARISON_INTRO}</Note>
      <ComparisonBody app={app} compared={compared} />
      <Note class="muted tight">
        Educational comparison only — the right answer also depends on health, spousal benefits, taxes, and whether you
        keep working. The break-even between 62 and 70 typically lands around age 80.
      </Note>
    </Card>
  );
}

/**
 * The "When should you claim?" card: nothing while the plan has no Social Security benefit, and
 * an invitation instead of a table while it has no retirement spending — without spending every
 * age lasts in every future, which says nothing.
 */
export function ClaimAgeCard({ app }: { app: RetirementApp }) {
  const { socialSecurity, assumptions } = app.data.doc;
  if (!socialSecurity.estimatedMonthly) return null;
  if (!(assumptions.retireSpending > 0)) {
    return (
      <Card title="When should you claim?">
        <p class="small muted claim-why">{NO_SPENDING_TO_COMPARE_TEXT}</p>
      </Card>
    );
  }
  return <Comparison app={app} />;
}
