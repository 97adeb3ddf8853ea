// One savings goal: its name, target, amount saved and year, and a bar of its progress.
import { Card, MONEY, NumberField, RemoveButton, TextField, YEAR } from '../../app/widgets';
import type { Goal } from '../../model/records';
import type { GoalsApp } from './goals-app';
import { goalBarTone, goalFigures, withAmount } from './goals-figures';
import { goalProgressText } from './goals-text';

/** The card of the goal at `index`; every edit stores the whole goal with the one field changed. */
export function GoalCard({ app, goal, index }: { app: GoalsApp; goal: Goal; index: number }) {
  const save = (change: Partial<Goal>) => app.upsertGoal({ ...goal, ...change });
  const shown = goalFigures(goal, app.baseYear);
  return (
    <Card class="goal-card">
      <div class="row">
        <TextField label="Goal" value={goal.label} onChange={(label) => save({ label })} />
        <RemoveButton label="Remove goal" onClick={() => app.deleteGoal(goal.id)} />
      </div>
      <div class="row goal-amounts">
        <NumberField
          label="Target"
          rule={MONEY}
          value={shown.target}
          onChange={(v) => app.upsertGoal(withAmount(goal, 'targetCents', v))}
        />
        <NumberField
          label="Saved so far"
          rule={MONEY}
          value={shown.saved}
          onChange={(v) => app.upsertGoal(withAmount(goal, 'currentCents', v))}
        />
        {/* Emptied, the field stores no year; the suggestion stays a hint until it is typed. */}
        <NumberField
          label="By year"
          rule={YEAR}
          optional
          placeholder={String(shown.suggestedYear)}
          value={shown.year}
          onChange={(deadlineYear) => save({ deadlineYear })}
        />
      </div>
      <p class="small muted goal-progress">{goalProgressText(goal)}</p>
      <div class="bar">
        <span class={goalBarTone(index)} style={{ width: `${shown.progress}%` }} />
      </div>
    </Card>
  );
}
