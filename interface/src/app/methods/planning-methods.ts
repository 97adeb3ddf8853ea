// The plan document, the planning lists (lots, goals, retirement accounts, events) and the
// on-demand simulations: random futures and the replay of market history. Edits change the
// snapshot at once and write in the background.
import { historicalFutures } from '../../engine/historical-futures';
import { simulatePlan } from '../../engine/monte-carlo';
import { stockShareOf, type PlanDocument } from '../../model/plan-document';
import { listEdits } from './list-edits';
import type { AppMethods, StateAccess } from './state-access';

export const MIN_SIMULATION_RUNS = 250;
export const MAX_SIMULATION_RUNS = 5000;

function clampRuns(runs: number): number {
  const whole = Number.isFinite(runs) ? Math.round(runs) : MIN_SIMULATION_RUNS;
  return Math.min(MAX_SIMULATION_RUNS, Math.max(MIN_SIMULATION_RUNS, whole));
}

/** The planning methods, bound to one state. */
export function planningMethods(state: StateAccess) {
  const { client } = state;
  const stocks = listEdits(state, 'stocks', (lot) => client.upsertStock(lot), (id) => client.deleteStock(id));
  const goals = listEdits(state, 'goals', (goal) => client.upsertGoal(goal), (id) => client.deleteGoal(id));
  const customs = listEdits(state, 'customs', (a) => client.upsertCustomAccount(a), (id) => client.deleteCustomAccount(id));
  const events = listEdits(state, 'events', (e) => client.upsertEvent(e), (id) => client.deleteEvent(id));
  return {
    patchDoc(edit) {
      const copy = JSON.parse(JSON.stringify(state.data().doc)) as PlanDocument;
      edit(copy);
      state.update((d) => ({ ...d, doc: copy }));
      state.schedulePlanSave(copy);
    },

    upsertStock: stocks.upsert,
    deleteStock: stocks.remove,
    upsertGoal: goals.upsert,
    deleteGoal: goals.remove,
    upsertCustom: customs.upsert,
    deleteCustom: customs.remove,
    upsertEvent: events.upsert,
    deleteEvent: events.remove,

    runMC: (runs) => simulatePlan(state.planInput(), new Date().getFullYear(), clampRuns(runs)) ?? null,
    replayHistory: () => {
      const plan = state.planInput();
      return historicalFutures(plan, new Date().getFullYear(), stockShareOf(plan.assumptions)) ?? null;
    },
  } satisfies Partial<AppMethods>;
}
