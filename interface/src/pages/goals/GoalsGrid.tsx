// The goals as a grid of cards, and the button that adds one.
import type { GoalsApp } from './goals-app';
import { GoalCard } from './GoalCard';
import { newGoal } from './goals-figures';

/** Every goal in snapshot order, then "+ Add goal". */
export function GoalsGrid({ app }: { app: GoalsApp }) {
  return (
    <>
      <div class="goal-grid">
        {app.data.goals.map((goal, index) => (
          <GoalCard key={goal.id} app={app} goal={goal} index={index} />
        ))}
      </div>
      <button
        type="button"
        class="btn add-goal"
        onClick={() => app.upsertGoal(newGoal(crypto.randomUUID(), app.baseYear))}
      >
        + Add goal
      </button>
    </>
  );
}
