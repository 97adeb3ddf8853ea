// The Simulations tab: a batch of 1,000 futures on demand, its figures and its range over the years.
import './simulations.css';
import { MonteCarloCard } from './MonteCarloCard';
import { NoResultCard } from './NoResultCard';
import { RangeOfFuturesCard } from './RangeOfFuturesCard';
import { SimulationTiles } from './SimulationTiles';
import type { SimulationsApp } from './simulations-app';
import { useSimulationRun } from './use-simulation-run';

/** The Simulations page; the last result stays, whatever the plan does, until the next run. */
export function SimulationsPage({ app }: { app: SimulationsApp }) {
  const { outcome, busy, run } = useSimulationRun(app);
  return (
    <section class="sims-page">
      <MonteCarloCard app={app} busy={busy} hasResult={outcome.kind === 'result'} onRun={run} />
      {outcome.kind === 'result' ? (
        <>
          <SimulationTiles result={outcome.result} horizonAge={outcome.horizonAge} />
          <RangeOfFuturesCard app={app} result={outcome.result} />
        </>
      ) : (
        <NoResultCard outcome={outcome} />
      )}
    </section>
  );
}
