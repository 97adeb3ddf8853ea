// A run's state on the page: the last outcome and whether a run is under way. Lost when the
// tab is left, because the page and its state are dropped with it.
import { useEffect, useRef, useState } from 'preact/hooks';
import { NO_RUN, runOnDemand, type RunOutcome } from './simulation-run';
import type { SimulationsApp } from './simulations-app';

// A run blocks the interface thread for a moment; waiting this long first lets the busy
// button be drawn before it starts.
export const PAINT_DELAY_MS = 30;

/** The last outcome of `start`, the busy flag, and the press of the run button. */
export function useOnDemandRun<R>(
  app: SimulationsApp,
  start: (app: SimulationsApp) => R | null,
): { outcome: RunOutcome<R>; busy: boolean; run: () => void } {
  const [outcome, setOutcome] = useState<RunOutcome<R>>(NO_RUN);
  const [busy, setBusy] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const run = () => {
    if (busy) return;
    const { age } = app.data.doc.profile;
    const { horizonAge, inflation } = app.data.doc.assumptions;
    const plan = { age, horizonAge, inflation, baseYear: app.baseYear };
    setBusy(true);
    timer.current = setTimeout(() => {
      setOutcome(runOnDemand(() => start(app), plan));
      setBusy(false);
    }, PAINT_DELAY_MS);
  };
  return { outcome, busy, run };
}
