// One savings goal: its name, target, amount saved and year, and a bar of its progress.
import { Card, MONEY, NumberField, TextField, YEAR } from '../../app/widgets';
import { goalProgress } from '../../engine/goal-progress';
import type { Goal } from '../../model/records';
import { toCents } from '../../model/to-cents';
import type { GoalsApp } from './goals-app';
import { goalBarTone, shownDeadline } from './goals-figures';
import { goalProgressText } from './goals-text';

/** The card of the goal at `index`; every edit stores the whole goal with the one field changed. */
export function GoalCard({ app, goal, index }: { app: GoalsApp; goal: Goal; index: number }) {
  const save = (change: Partial<Goal>) => app.upsertGoal({ ...goal, ...change });
  return (
    <Card class="goal-card">
      <div class="row">
        <TextField label="Goal" value={goal.label} onChange={(label) => save({ label })} />
        <button
          type="button"
          class="icon fix"
          title="Remove goal"
          aria-label="Remove goal"
          onClick={() => app.deleteGoal(goal.id)}
        >
          ×
        </button>
      </div>
      <div class="row goal-amounts">
        <NumberField
          label="Target"
          rule={MONEY}
          value={goal.targetCents / 100}
          onChange={(v) => save({ targetCents: toCents(v) })}
        />
        <NumberField
          label="Saved so far"
          rule={MONEY}
          value={goal.currentCents / 100}
          onChange={(v) => save({ currentCents: toCents(v) })}
        />
        <NumberField
          label="By year"
          rule={YEAR}
          value={shownDeadline(goal, app.baseYear)}
          onChange={(deadlineYear) => save({ deadlineYear })}
        />
      </div>
      <p class="small muted goal-progress">{goalProgressText(goal)}</p>
      <div class="bar">
        <span
          class={goalBarTone(index)}
          style={{ width: `${goalProgress(goal.currentCents, goal.targetCents)}%` }}
        />
      </div>
    </Card>
  );
}
