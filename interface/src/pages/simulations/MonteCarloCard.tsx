// The head of the page: what a batch is, and the button that runs one.
import { Card } from '../../app/widgets';
import type { SimulationsApp } from './simulations-app';
import { monteCarloIntro, runButtonText } from './simulations-text';

/** "Monte Carlo" with its run button; the button is disabled while a batch runs. */
export function MonteCarloCard(props: { app: SimulationsApp; busy: boolean; hasResult: boolean; onRun: () => void }) {
  const { expectedReturn, stdev, horizonAge } = props.app.data.doc.assumptions;
  return (
    <Card class="monte-carlo">
      <div class="spread">
        <div>
          <h2>Monte Carlo</h2>
          <p class="small muted monte-carlo-intro">{monteCarloIntro(expectedReturn, stdev, horizonAge)}</p>
        </div>
        <button type="button" class="btn primary" disabled={props.busy} onClick={props.onRun}>
          {runButtonText(props.busy, props.hasResult)}
        </button>
      </div>
    </Card>
  );
}
