// "Spending plan": retirement spending, its three phases and the tax on withdrawals.
import { AGE, Card, MONEY, NumberField, PERCENT, PHASE_PERCENT, type NumberRule } from '../../app/widgets';
import type { Assumptions } from '../../model/plan-document';
import type { PlanApp } from './plan-app';

type SpendingKey = 'retireSpending' | 'gogo' | 'slow' | 'nogo' | 'phase2Age' | 'phase3Age' | 'taxRate';

const FIELDS: ReadonlyArray<readonly [key: SpendingKey, label: string, rule: NumberRule]> = [
  ['retireSpending', "Retirement spending / yr (today's $)", MONEY],
  ['gogo', 'Go-go %', PHASE_PERCENT],
  ['slow', 'Slow-go %', PHASE_PERCENT],
  ['nogo', 'No-go %', PHASE_PERCENT],
  ['phase2Age', 'Slow-go starts at age', AGE],
  ['phase3Age', 'No-go starts at age', AGE],
  ['taxRate', 'Effective tax rate %', PERCENT],
];

/** One row of fields, each storing one assumption. */
export function SpendingPlanCard({ app }: { app: Pick<PlanApp, 'data' | 'patchDoc'> }) {
  const assumptions: Assumptions = app.data.doc.assumptions;
  return (
    <Card title="Spending plan">
      <div class="row">
        {FIELDS.map(([key, label, rule]) => (
          <NumberField
            key={key}
            label={label}
            rule={rule}
            value={assumptions[key]}
            onChange={(value) => app.patchDoc((doc) => (doc.assumptions[key] = value))}
          />
        ))}
      </div>
    </Card>
  );
}
