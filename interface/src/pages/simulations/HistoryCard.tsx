// The head of the replay: what it is, which mix it assumes, and the button that runs it.
import { Card, Note } from '../../app/widgets';
import { marketHistory } from '../../engine/market-history';
import { stockShareOf } from '../../model/plan-document';
import type { SimulationsApp } from './simulations-app';
import { historyIntro, replayButtonText, TWO_RUNS_TEXT } from './simulations-text';

/** "Real market history" with its replay button; the button is disabled while a replay runs. */
export function HistoryCard(props: { app: SimulationsApp; busy: boolean; hasResult: boolean; onRun: () => void }) {
  const { assumptions } = props.app.data.doc;
  return (
    <Card class="history-head">
      <div class="spread">
        <div>
          <h2>Real market history</h2>
          <p class="small muted history-intro">
            {historyIntro(stockShareOf(assumptions), assumptions.horizonAge, marketHistory[0].year)}
          </p>
        </div>
        <button type="button" class="btn primary" disabled={props.busy} onClick={props.onRun}>
          {replayButtonText(props.busy, props.hasResult)}
        </button>
      </div>
      <Note>{TWO_RUNS_TEXT} The stock share is set in Settings → Market assumptions.</Note>
    </Card>
  );
}
