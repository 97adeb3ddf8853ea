// Net worth as recorded, one point per day the program was opened.
import { linePath } from '../../engine/chart-paths';
import type { NetWorthSnapshot } from '../../model/records';
import { CHART_WIDTH, HISTORY_HEIGHT, historyChangeText } from './overview-figures';

/** The history chart; drawn only once there are two points to join. */
export function HistoryCard({ snapshots }: { snapshots: NetWorthSnapshot[] }) {
  if (snapshots.length < 2) return null;
  const values = snapshots.map((s) => s.netWorthCents / 100);
  const first = snapshots[0]!;
  const last = snapshots[snapshots.length - 1]!;
  return (
    <section class="card">
      <div class="card-head">
        <h2>Net worth over time</h2>
        <span class="small muted">{historyChangeText(first.netWorthCents, last.netWorthCents, first.date)}</span>
      </div>
      <svg class="chart" viewBox={`0 0 ${CHART_WIDTH} ${HISTORY_HEIGHT}`} role="img" aria-label="Net worth history">
        <path
          class="history-line"
          d={linePath(values, CHART_WIDTH, HISTORY_HEIGHT, Math.max(1, ...values))}
          fill="none"
          stroke="var(--accent)"
          stroke-width="2.2"
          stroke-linejoin="round"
        />
      </svg>
      <p class="small muted" style={{ margin: '8px 0 0' }}>
        One point per day you open the app — your actual trajectory, to check against the projection above. Recorded
        locally, like everything else.
      </p>
    </section>
  );
}
