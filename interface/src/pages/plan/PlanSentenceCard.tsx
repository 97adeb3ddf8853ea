// The plan in one sentence, and the way to its printable summary.
import type { Ref } from 'preact';
import { Card } from '../../app/widgets';
import type { PlanDocument } from '../../model/plan-document';
import type { PlanFigures } from './plan-figures';
import { planSentence } from './plan-text';

/** The sentence card; `buttonRef` lets the page return focus to the button when the summary closes. */
export function PlanSentenceCard(props: {
  doc: PlanDocument;
  figures: PlanFigures;
  onOpenSummary: () => void;
  buttonRef: Ref<HTMLButtonElement>;
}) {
  const { doc, figures } = props;
  return (
    <Card class="plan-sentence">
      <div class="spread">
        <p class="serif plan-sentence-text">
          {planSentence(doc, figures.retirementYear, figures.retirementRow, figures.firstShort)}
        </p>
        <button type="button" class="btn" ref={props.buttonRef} onClick={props.onOpenSummary}>
          Print plan summary…
        </button>
      </div>
    </Card>
  );
}
