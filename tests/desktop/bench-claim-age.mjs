// The claim-age comparison inside the real shell's page: after a change to the Social Security
// benefit, how long the comparison takes once its 400 ms pause is over, and the longest stretch
// the page could not answer a keystroke meanwhile (measured as the largest gap in a chain of
// zero-delay timers, whose own floor is the browser's 4 ms clamp; shown beside an idle stretch).
//   node tests/desktop/bench-claim-age.mjs [runs]
import { App, makeProfile, waitFor } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { clickByText, openTab, overviewShown, pressButton, readOverview } from './page.mjs';

const runs = Number(process.argv[2] ?? 5);
const PAUSE_MS = 400;

// Runs in the page: types the benefit, probes the main thread until the table shows the new
// benefit at 67, and reports the gaps after the pause and the whole time past the pause.
const PAGE_RUN = `
  const [benefit, shown, pause] = arguments;
  const label = [...document.querySelectorAll('label')].find((l) => l.querySelector('span')?.textContent === "Estimated monthly benefit (today's $)");
  const input = label.querySelector('input');
  const cell = () => document.querySelectorAll('.claim-ages tbody tr')[1]?.querySelectorAll('td')[1]?.textContent;
  const probe = (until) => new Promise((resolve) => {
    const gaps = [];
    let last = performance.now();
    const tick = () => {
      const now = performance.now();
      gaps.push([last, now - last]);
      last = now;
      if (until(now)) resolve(gaps); else setTimeout(tick, 0);
    };
    setTimeout(tick, 0);
  });
  const idleStart = performance.now();
  const idle = await probe((now) => now - idleStart > 200);
  const typed = performance.now();
  input.value = String(benefit);
  input.dispatchEvent(new Event('input', { bubbles: true }));
  let done = 0;
  const gaps = await probe((now) => {
    if (cell() === shown) done = done || now;
    return done !== 0 || now - typed > 10000;
  });
  if (!done) throw new Error('the comparison did not finish');
  const afterPause = gaps.filter(([start]) => start >= typed + pause - 20).map(([, gap]) => gap);
  return {
    idleMaxGap: Math.max(...idle.map(([, gap]) => gap)),
    sliceMaxGap: Math.max(...afterPause),
    pastPauseMs: done - typed - pause,
  };`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const xvfb = await startXvfb();
const profile = makeProfile('bench-claim-age');
let app;
try {
  app = await App.launch({ profile, display: xvfb.display });
  await overviewShown(app);
  await pressButton(app, 'Load sample data');
  await waitFor(async () => (await readOverview(app))?.freshStart === false, { what: 'the sample household', timeout: 20000 });
  await openTab(app, 'Retirement');
  await waitFor(() => app.evaluate(`return document.querySelectorAll('.claim-ages tbody tr').length === 3`), {
    what: 'the claim-age table',
  });
  const results = [];
  for (let i = 0; i < runs; i++) {
    const benefit = 2200 + 10 * i;
    const shown = `$${benefit.toLocaleString('en-US')}`;
    results.push(await app.evaluate(PAGE_RUN, benefit, shown, PAUSE_MS));
  }
  const ms = (key) => median(results.map((r) => r[key])).toFixed(1);
  console.log(`Claim-age comparison in the shell's page (sample household, median of ${runs}):`);
  console.log(`  done ${ms('pastPauseMs')} ms after the 400 ms pause (three slices, their redraw and the timers between)`);
  console.log(`  longest stretch without a free moment: ${ms('sliceMaxGap')} ms while comparing, ${ms('idleMaxGap')} ms idle`);
} finally {
  await app?.close().catch(() => app.session.quit());
  profile.remove();
  await xvfb.stop();
}
