// The printable one-page plan summary, laid over the whole window. It is attached to the
// document body, outside the page, so that the print sheet can hide everything else and print
// the summary as an ordinary page.
import './plan-summary.css';
import { createPortal } from 'preact/compat';
import { useRef } from 'preact/hooks';
import { WordMark } from '../../../app/WordMark';
import { printPage } from '../../../native/print-page';
import type { PlanApp } from '../plan-app';
import { planFigures } from '../plan-figures';
import { AccountsSection } from './AccountsSection';
import { GoalsEventsSection } from './GoalsEventsSection';
import { householdText } from './summary-household';
import { IncomeSection } from './IncomeSection';
import { MilestonesSection } from './MilestonesSection';
import { SummaryChart } from './SummaryChart';
import { pageRule, paperFor } from './summary-paper';
import { preparedLine, SUMMARY_FOOTER, summaryTiles } from './summary-text';
import { SummaryTiles } from './SummaryTiles';
import { useOverlay } from './use-overlay';

/** The preview with its toolbar; `onClose` is called by "Close preview" and by Escape. */
export function PlanSummaryPreview(props: {
  app: Pick<PlanApp, 'data' | 'rows' | 'quick' | 'planInput' | 'baseYear'>;
  onClose: () => void;
}) {
  const { app, onClose } = props;
  const layer = useRef<HTMLDivElement>(null);
  useOverlay(layer, onClose);
  const { doc } = app.data;
  const figures = planFigures(app);
  const paper = paperFor(doc.currency, navigator.language);
  return createPortal(
    <div class="plan-summary" ref={layer} role="dialog" aria-modal="true" aria-label="Financial plan summary">
      <div class="plan-summary-toolbar">
        <button type="button" class="btn primary" onClick={() => void printPage(paper)}>
          Print / Save as PDF
        </button>
        <button type="button" class="btn" onClick={onClose}>
          Close preview
        </button>
        <span class="small muted">Printing happens on this computer — the plan never leaves it.</span>
      </div>
      {/* The paper follows the household: Letter in the US and Canada, A4 elsewhere. */}
      <style>{pageRule(paper)}</style>
      <article class="plan-summary-sheet">
        <header class="summary-header">
          <WordMark height={26} />
          <h1>Financial plan summary</h1>
          <p class="muted">{preparedLine(doc.profile, new Date())}</p>
          <p class="muted summary-household">{householdText(doc)}</p>
        </header>
        <SummaryTiles tiles={summaryTiles(doc, { ...figures, quick: app.quick })} />
        <AccountsSection snapshot={app.data} netWorth={figures.netWorth} />
        <div class="summary-pair">
          <div>
            <IncomeSection doc={doc} />
            <GoalsEventsSection currency={doc.currency} goals={app.data.goals} events={app.data.events} />
          </div>
          <SummaryChart rows={app.rows} retirementAge={doc.profile.retirementAge} />
        </div>
        <MilestonesSection doc={doc} rows={app.rows} baseYear={app.baseYear} />
        <footer class="summary-footer">{SUMMARY_FOOTER}</footer>
      </article>
    </div>,
    document.body,
  );
}
