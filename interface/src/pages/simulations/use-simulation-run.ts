// The page's run state: the last outcome and whether a batch is under way. Lost when the tab
// is left, because the page and its state are dropped with it.
import { useEffect, useRef, useState } from 'preact/hooks';
import { NO_RUN, runBatch, type SimulationOutcome } from './simulation-run';
import type { SimulationsApp } from './simulations-app';

// The batch blocks the interface thread for a moment; waiting this long first lets the
// busy button be drawn before it starts.
export const PAINT_DELAY_MS = 30;

/** The last outcome, the busy flag, and the press of the run button. */
export function useSimulationRun(app: SimulationsApp): { outcome: SimulationOutcome; busy: boolean; run: () => void } {
  const [outcome, setOutcome] = useState<SimulationOutcome>(NO_RUN);
  const [busy, setBusy] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const run = () => {
    if (busy) return;
    const { age } = app.data.doc.profile;
    const { horizonAge } = app.data.doc.assumptions;
    const runMC = app.runMC;
    setBusy(true);
    timer.current = setTimeout(() => {
      setOutcome(runBatch(runMC, { age, horizonAge }));
      setBusy(false);
    }, PAINT_DELAY_MS);
  };
  return { outcome, busy, run };
}
