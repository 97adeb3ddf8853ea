// The savings goals with their progress bars.
import type { AppData } from '../../app/app-data';
import { Card } from '../../app/widgets';
import { goalLines } from './overview-figures';

/** The "Goals" card. */
export function GoalsCard({ data }: { data: Pick<AppData, 'goals'> }) {
  const lines = goalLines(data);
  return (
    <Card title="Goals">
      {lines.length === 0 ? (
        <p class="small muted">No goals yet — add some on the Goals tab.</p>
      ) : (
        lines.map((goal) => (
          <div key={goal.key} class="goal">
            <div class="spread small">
              <span>{goal.label}</span>
              <span class="muted">{goal.amounts}</span>
            </div>
            <div class="bar">
              {/* The width is the figure itself; everything else of the bar is in the sheet. */}
              <span class={goal.tone} style={{ width: `${goal.progress}%` }} />
            </div>
          </div>
        ))
      )}
    </Card>
  );
}
