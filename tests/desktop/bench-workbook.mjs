// The Excel workbook at scale through the real shell, under its content policy: a household of
// 20,000 register entries is exported as a workbook on the Settings page (to the file written in
// full and the status saying what it holds), then the data is reset and the workbook imported
// back (from choosing the file to "Imported successfully.", the time the replace question stands
// open left out). Needs build/tallowmere, Xvfb and WebKitWebDriver.
//   node tests/desktop/bench-workbook.mjs [runs]
import { rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { App, makeProfile, repoRoot, waitFor } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { answerYes, clickByText, openTab, overviewShown, savedInFull } from './page.mjs';

const ENTRIES = 20_000;
const runs = Number(process.argv[2] ?? 3);
const long = { timeout: 600_000, interval: 20 };
const { scaleHousehold } = await import(pathToFileURL(join(repoRoot, 'interface/bench/banking-scale.mjs')).href);

const statusText = (app) => app.evaluate(`return document.querySelector('[role="status"] .status-text')?.textContent ?? ''`);
const statusIs = (app, text, what) => waitFor(async () => (await statusText(app)) === text, { ...long, what });

/** Chooses `file` in the Settings page's backup chooser and answers Yes; the time until asked. */
async function chooseAndReplace(app, file) {
  const chooser = await app.session.command('POST', '/element', { using: 'css selector', value: '[data-testid="backup-chooser"]' });
  const started = performance.now();
  await app.session.command('POST', `/element/${Object.values(chooser)[0]}/value`, { text: file });
  await answerYes(app, long);
  return performance.now() - started;
}

/** The workbook exported in full: its time and size. */
async function timeExport(app, file) {
  rmSync(file, { force: true });
  const started = performance.now();
  if (!(await clickByText(app, 'button', 'Export Excel workbook'))) throw new Error('no workbook export button');
  await waitFor(async () => / — 20,000 entries/.test(await statusText(app)), { ...long, what: 'the workbook export' });
  const bytes = await savedInFull(file, { timeout: long.timeout, what: 'the saved workbook' });
  return { ms: performance.now() - started, bytes };
}

/** Erases everything, then imports the workbook: the time from choosing it to the reload, less the question. */
async function timeImport(app, file) {
  await clickByText(app, 'button', 'Reset everything');
  await answerYes(app, long);
  await statusIs(app, 'All data erased; the plan starts fresh.', 'the reset');
  const started = performance.now();
  const untilAsked = await chooseAndReplace(app, file);
  const answered = performance.now();
  await statusIs(app, 'Imported successfully.', 'the workbook import');
  return untilAsked + (performance.now() - answered);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const xvfb = await startXvfb();
const profile = makeProfile('bench-workbook');
try {
  const json = join(profile.root, 'household.json');
  writeFileSync(json, JSON.stringify(scaleHousehold(ENTRIES)));
  const workbook = join(profile.saveDir, 'Tallowmere_Data.xlsx');
  const exports = [];
  const imports = [];
  const app = await App.launch({ profile, display: xvfb.display });
  try {
    await overviewShown(app);
    await openTab(app, 'Settings');
    await chooseAndReplace(app, json);
    await statusIs(app, 'Imported successfully.', 'the household import');
    for (let run = 0; run < runs; run++) {
      exports.push(await timeExport(app, workbook));
      imports.push(await timeImport(app, workbook));
    }
  } finally {
    await app.close().catch(() => app.session.quit());
  }
  const f = (ms) => `${(ms / 1000).toFixed(2)} s`;
  console.log([
    `Excel workbook of ${ENTRIES.toLocaleString('en-US')} register entries in the shell (median of ${runs})`,
    `  export on the Settings page: ${f(median(exports.map((e) => e.ms)))} (runs ${exports.map((e) => f(e.ms)).join(', ')}), ` +
      `${(exports[0].bytes / 1_048_576).toFixed(1)} MiB`,
    `  import on the Settings page: ${f(median(imports))} (runs ${imports.map(f).join(', ')})`,
  ].join('\n'));
} finally {
  profile.remove();
  await xvfb.stop();
}
