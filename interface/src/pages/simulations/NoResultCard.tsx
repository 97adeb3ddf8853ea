// What the page shows without a result: the invitation to run, or why the last run gave none.
import { Card } from '../../app/widgets';
import type { SimulationOutcome } from './simulation-run';
import { BATCH_INVITATION, nothingToSimulateText } from './simulations-text';

/** The invitation before a run; a warning when the plan had no years; the failure in plain words. */
export function NoResultCard({ outcome }: { outcome: Exclude<SimulationOutcome, { kind: 'result' }> }) {
  switch (outcome.kind) {
    case 'empty':
      return (
        <Card tone="warn">
          <p class="no-result">{nothingToSimulateText(outcome.age, outcome.horizonAge)}</p>
        </Card>
      );
    case 'failed':
      return (
        <Card tone="bad">
          <p class="no-result">The simulation could not run: {outcome.text}</p>
        </Card>
      );
    case 'none':
      return (
        <Card>
          <p class="no-result muted">{BATCH_INVITATION}</p>
        </Card>
      );
  }
}
