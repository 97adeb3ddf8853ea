// The Plan tab: the plan in a sentence, the register's spending against it, the health-insurance
// warning, the spending and event inputs, the year-by-year table, and the printable summary.
import './plan.css';
import { useEffect, useRef, useState } from 'preact/hooks';
import { ActualSpendingCard } from './ActualSpendingCard';
import { HealthInsuranceCard } from './HealthInsuranceCard';
import { OneTimeEventsCard } from './OneTimeEventsCard';
import type { PlanApp } from './plan-app';
import { planFigures } from './plan-figures';
import { PlanSentenceCard } from './PlanSentenceCard';
import { SpendingPlanCard } from './SpendingPlanCard';
import { PlanSummaryPreview } from './summary/PlanSummaryPreview';
import { YearByYearCard } from './YearByYearCard';

/** The Plan page; the summary preview is open from its button until closed or the tab is left. */
export function PlanPage({ app }: { app: PlanApp }) {
  const [summaryOpen, setSummaryOpen] = useState(false);
  const printButton = useRef<HTMLButtonElement>(null);
  const wasOpen = useRef(false);
  useEffect(() => {
    // Back to the button that opened the summary, so a keyboard user is not left behind the layer.
    if (wasOpen.current && !summaryOpen) printButton.current?.focus();
    wasOpen.current = summaryOpen;
  }, [summaryOpen]);
  const { doc } = app.data;
  return (
    <section class="plan-page">
      <PlanSentenceCard
        doc={doc}
        figures={planFigures(app)}
        onOpenSummary={() => setSummaryOpen(true)}
        buttonRef={printButton}
      />
      <ActualSpendingCard app={app} />
      <HealthInsuranceCard profile={doc.profile} />
      <SpendingPlanCard app={app} />
      <OneTimeEventsCard app={app} />
      <YearByYearCard rows={app.rows} retirementAge={doc.profile.retirementAge} />
      {summaryOpen && <PlanSummaryPreview app={app} onClose={() => setSummaryOpen(false)} />}
    </section>
  );
}
