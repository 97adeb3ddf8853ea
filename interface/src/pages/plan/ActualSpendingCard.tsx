// "What you actually spend": the register's spending set against the plan's.
import { READING_REGISTERS, useRegisters } from '../../app/use-registers';
import { Card, Note } from '../../app/widgets';
import type { PlanApp } from './plan-app';
import { actualSpendingText, NO_ESTIMATE_TEXT } from './plan-text';
import { useSpendingEstimate } from './spending-estimate';

/** The estimate and its verdict, with the button that copies it into the plan once the register is long enough. */
export function ActualSpendingCard({ app }: { app: Pick<PlanApp, 'data' | 'patchDoc' | 'readRegisters'> }) {
  const registers = useRegisters(app);
  const estimate = useSpendingEstimate(app.data);
  if (!registers.ready || !estimate) {
    return (
      <Card title="What you actually spend">
        <Note>{registers.ready ? NO_ESTIMATE_TEXT : (registers.failure ?? READING_REGISTERS)}</Note>
      </Card>
    );
  }
  const text = actualSpendingText(estimate, app.data.doc.assumptions.retireSpending);
  return (
    <Card title="What you actually spend">
      <div class="spread">
        <div>
          <div class="actual-monthly">
            <span class="serif">{text.monthly}</span>
            <span class="small muted">{text.yearly}</span>
          </div>
          <div class="small muted actual-detail">{text.detail}</div>
          {text.thin && <div class="small warn actual-thin">{text.thin}</div>}
        </div>
        {text.use && (
          <button
            type="button"
            class="btn"
            onClick={() => app.patchDoc((doc) => (doc.assumptions.retireSpending = text.annual))}
          >
            {text.use}
          </button>
        )}
      </div>
    </Card>
  );
}
