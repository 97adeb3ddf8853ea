// Claiming Social Security at 62, 67 or 70 against the same market futures, and adopting one.
import { useEffect, useState } from 'preact/hooks';
import { Card, Note } from '../../app/widgets';
import type { ClaimAgeOutcome } from '../../engine/claim-age';
import { formatHomeMoney } from '../../engine/money-format';
import { scheduleClaimComparison } from './claim-age-run';
import type { RetirementApp } from './retirement-app';
import { claimAgeRows, planOnClaimAge } from './retirement-figures';
import { futuresColumnTitle, planOnLabel, successText } from './retirement-text';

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
          <th class="num" />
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

/** The comparison itself; it lives only while there is a benefit to compare. */
function Comparison({ app }: { app: RetirementApp }) {
  const [outcomes, setOutcomes] = useState<ClaimAgeOutcome[] | null>(null);
  const { estimatedMonthly } = app.data.doc.socialSecurity;
  // Every change restarts the pause; the outcomes on screen stay until the new ones are in.
  useEffect(
    () => scheduleClaimComparison(app.planInput, app.baseYear, (next) => setOutcomes(next ?? [])),
    [app.planInput, app.baseYear, estimatedMonthly],
  );
  return (
    <Card title="When should you claim?">
      <Note class="muted">
        Same market futures, three claiming ages. Claiming early means smaller checks sooner; delaying means bigger checks
        later and heavier withdrawals in between.
      </Note>
      {outcomes === null ? <p class="small muted comparing">Comparing…</p> : <ComparisonTable app={app} outcomes={outcomes} />}
      <Note class="muted tight">
        Educational comparison only — the right answer also depends on health, spousal benefits, taxes, and whether you
        keep working. The break-even between 62 and 70 typically lands around age 80.
      </Note>
    </Card>
  );
}

/** The "When should you claim?" card; nothing while the plan has no Social Security benefit. */
export function ClaimAgeCard({ app }: { app: RetirementApp }) {
  return app.data.doc.socialSecurity.estimatedMonthly ? <Comparison app={app} /> : null;
}
