// Social Security and other income in retirement, with where to find the real estimate.
import { AGE, Card, MONEY, Note, NumberField } from '../../app/widgets';
import { openExternal } from '../../native/open-external';
import { OtherIncomeField } from './OtherIncomeField';
import type { RetirementApp } from './retirement-app';
import { AGENCY_ACCOUNT_PAGE, AGENCY_ACCOUNT_URL, otherIncomeCaption } from './retirement-text';

/** The "Social Security" card. */
export function SocialSecurityCard({ app }: { app: RetirementApp }) {
  const { socialSecurity, otherIncome } = app.data.doc;
  return (
    <Card title="Social Security">
      <div class="row">
        <NumberField
          label="Estimated monthly benefit (today's $)"
          rule={MONEY}
          value={socialSecurity.estimatedMonthly}
          onChange={(v) => app.patchDoc((d) => (d.socialSecurity.estimatedMonthly = v))}
        />
        <NumberField
          label="Claim age"
          rule={AGE}
          value={socialSecurity.claimAge}
          onChange={(v) => app.patchDoc((d) => (d.socialSecurity.claimAge = v))}
        />
        <OtherIncomeField
          label={otherIncomeCaption(otherIncome.label)}
          value={otherIncome.monthlyAmount}
          onChange={(v) => app.patchDoc((d) => (d.otherIncome.monthlyAmount = v))}
        />
      </div>
      <Note class="muted tight">
        Get your real number from{' '}
        <a
          href={AGENCY_ACCOUNT_URL}
          onClick={(event) => {
            // The page itself never navigates away; the address opens outside the app.
            event.preventDefault();
            openExternal(AGENCY_ACCOUNT_URL);
          }}
        >
          {AGENCY_ACCOUNT_PAGE}
        </a>{' '}
        — it changes this plan more than any other single input. Partner benefits are set in Settings.
      </Note>
    </Card>
  );
}
