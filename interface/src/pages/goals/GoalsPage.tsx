// The Goals tab: savings goals as cards with progress bars, and the loan calculator.
import './goals.css';
import type { GoalsApp } from './goals-app';
import { GoalsGrid } from './GoalsGrid';
import { LoanCalculator } from './LoanCalculator';

/** The Goals page. */
export function GoalsPage({ app }: { app: GoalsApp }) {
  return (
    <section class="goals-page">
      <GoalsGrid app={app} />
      <LoanCalculator app={app} />
    </section>
  );
}
