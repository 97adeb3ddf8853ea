// The invitation on a fresh, empty plan: fill it in, or look at the sample household first.
import { useState } from 'preact/hooks';
import { loadSampleHousehold } from '../../app/load-sample-household';
import { Card, failureText } from '../../app/widgets';
import type { OverviewApp } from './overview-app';

/** The "Starting fresh?" card; loading the sample asks nothing, as the plan is empty. */
export function FreshStartCard({ app }: { app: Pick<OverviewApp, 'importBackup'> }) {
  const [busy, setBusy] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const loadSample = async () => {
    setBusy(true);
    setFailure(null);
    try {
      await app.importBackup(await loadSampleHousehold());
    } catch (error) {
      setFailure(`Could not load the sample plan: ${failureText(error)}`);
      setBusy(false);
    }
  };
  return (
    <Card tone="accent" class="spread">
      <div>
        <div class="bold">Starting fresh?</div>
        <div class="small muted">
          Fill in your numbers as you go — or load the sample plan to see how everything works first. Reset it anytime
          in Settings.
        </div>
        {failure !== null && (
          <div class="small bad" role="alert">
            {failure}
          </div>
        )}
      </div>
      <button type="button" class="btn primary" disabled={busy} onClick={() => void loadSample()}>
        Load sample data
      </button>
    </Card>
  );
}
