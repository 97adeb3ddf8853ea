// The pension: income from a start age on, growing by its own cost-of-living adjustment.
import { AGE, Card, MONEY, Note, NumberField, PERCENT, SelectField } from '../../app/widgets';
import { recordCurrency, withCurrency } from '../../engine/record-currency';
import type { RetirementApp } from './retirement-app';
import { currencyChoices } from './retirement-text';

/** The "Pension" card. */
export function PensionCard({ app }: { app: RetirementApp }) {
  const { currency: home, accounts } = app.data.doc;
  const { pension } = accounts;
  return (
    <Card title="Pension">
      <div class="row">
        <NumberField
          label="Monthly benefit"
          rule={MONEY}
          value={pension.monthlyBenefit}
          onChange={(v) => app.patchDoc((d) => (d.accounts.pension.monthlyBenefit = v))}
        />
        <NumberField
          label="Starts at age"
          rule={AGE}
          value={pension.startAge}
          onChange={(v) => app.patchDoc((d) => (d.accounts.pension.startAge = v))}
        />
        <NumberField
          label="COLA % per year"
          rule={PERCENT}
          step={0.5}
          value={pension.colaPct}
          onChange={(v) => app.patchDoc((d) => (d.accounts.pension.colaPct = v))}
        />
        <SelectField
          label="Paid in"
          value={recordCurrency(pension.currency, home)}
          options={currencyChoices(home, pension.currency)}
          onChange={(code) => app.patchDoc((d) => (d.accounts.pension = withCurrency(d.accounts.pension, code, home)))}
        />
      </div>
      <Note class="muted tight">
        COLA 0% = fixed benefit (typical private pension). Government pensions (PERA, FERS) usually adjust — match your
        plan's stated COLA, or the inflation assumption for a fully indexed benefit. The projection never double-counts:
        pension is income, not an account.
      </Note>
    </Card>
  );
}
