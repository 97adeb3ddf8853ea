// The Simulations tab: 1,000 random futures on demand, and the plan replayed through every
// starting year of real market history, each with its figures and its range over the years.
import './simulations.css';
import { HistoryCard } from './HistoryCard';
import { HistoryResultCard } from './HistoryResultCard';
import { MonteCarloCard } from './MonteCarloCard';
import { NoResultCard } from './NoResultCard';
import { RangeOfFuturesCard } from './RangeOfFuturesCard';
import { SimulationTiles } from './SimulationTiles';
import type { SimulationsApp } from './simulations-app';
import { BATCH_RUNS } from './simulations-figures';
import { HISTORY_RANGE_NOTE, RANDOM_RANGE_NOTE } from './simulations-text';
import { useOnDemandRun } from './use-simulation-run';

/** The Simulations page; each last result stays, whatever the plan does, until its next run. */
export function SimulationsPage({ app }: { app: SimulationsApp }) {
  const batch = useOnDemandRun(app, (a) => a.runMC(BATCH_RUNS));
  const replay = useOnDemandRun(app, (a) => a.replayHistory());
  return (
    <section class="sims-page">
      <MonteCarloCard app={app} busy={batch.busy} hasResult={batch.outcome.kind === 'result'} onRun={batch.run} />
      {batch.outcome.kind === 'result' ? (
        <>
          <SimulationTiles result={batch.outcome.result} horizonAge={batch.outcome.plan.horizonAge} />
          <RangeOfFuturesCard
            app={app}
            result={batch.outcome.result}
            plan={batch.outcome.plan}
            title="The range of futures"
            class="random-range"
            ariaLabel="Simulated savings by age: the 10th to 90th percentile band and the median"
          >
            {RANDOM_RANGE_NOTE}
          </RangeOfFuturesCard>
        </>
      ) : (
        <NoResultCard outcome={batch.outcome} />
      )}
      <HistoryCard app={app} busy={replay.busy} hasResult={replay.outcome.kind === 'result'} onRun={replay.run} />
      {replay.outcome.kind === 'result' && (
        <>
          <HistoryResultCard replay={replay.outcome.result} horizonAge={replay.outcome.plan.horizonAge} />
          <RangeOfFuturesCard
            app={app}
            result={replay.outcome.result}
            plan={replay.outcome.plan}
            title="The range of futures through history"
            class="history-range"
            ariaLabel="Savings by age through every historical starting year: the 10th to 90th percentile band and the median"
          >
            {HISTORY_RANGE_NOTE}
          </RangeOfFuturesCard>
        </>
      )}
      {(replay.outcome.kind === 'empty' || replay.outcome.kind === 'failed') && <NoResultCard outcome={replay.outcome} />}
    </section>
  );
}
