// Net worth as recorded, one point per day the program was opened.
import { Card, Chart, Note } from '../../app/widgets';
import type { NetWorthSnapshot } from '../../model/records';
import { CHART_WIDTH, HISTORY_HEIGHT, historySeries } from './overview-figures';
import { historyChangeText } from './overview-text';

/** The history chart; drawn only once there are two points to join. */
export function HistoryCard({ snapshots }: { snapshots: NetWorthSnapshot[] }) {
  if (snapshots.length < 2) return null;
  const { values, scale } = historySeries({ snapshots });
  const first = snapshots[0]!;
  const last = snapshots[snapshots.length - 1]!;
  return (
    <Card title="Net worth over time" aside={historyChangeText(first.netWorthCents, last.netWorthCents, first.date)}>
      <Chart
        width={CHART_WIDTH}
        height={HISTORY_HEIGHT}
        scale={scale}
        lines={[{ values, class: 'history-line accent' }]}
        ariaLabel="Net worth history"
      />
      <Note>
        One point per day you open the app — your actual trajectory, to check against the projection above. Recorded
        locally, like everything else.
      </Note>
    </Card>
  );
}
