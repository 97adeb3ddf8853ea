// Browser end-to-end tests of the preview: Debian's Chromium, driven by playwright-core, against
// the built interface in dist/ (build it first with `npx vite build`).
import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveStatic } from './serve.mjs';
import { cases } from './cases.mjs';
import { settingsCases } from './settings-cases.mjs';
import { planCases } from './plan-cases.mjs';
import { bankingImportCases } from './banking-import-cases.mjs';
import { bankingCases } from './banking-cases.mjs';
import { registerCases } from './register-cases.mjs';
import { retirementCases } from './retirement-cases.mjs';
import { goalsCases } from './goals-cases.mjs';
import { simulationsCases } from './simulations-cases.mjs';
import { bankingCatchUpCases } from './banking-catch-up-cases.mjs';
import { a11yCases } from './a11y-cases.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const dist = resolve(here, '..', 'dist');
const shots = resolve(here, '..', 'test-results');
const CHROMIUM = '/usr/bin/chromium';

if (!existsSync(join(dist, 'index.html'))) {
  console.error('interface/dist is missing: run `npx vite build` in interface/ first');
  process.exit(2);
}
mkdirSync(shots, { recursive: true });

const server = await serveStatic(dist);
const browser = await chromium.launch({
  executablePath: CHROMIUM,
  args: [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
});

const only = process.argv[2];
// Cases share nothing but the browser and the static server (each has its own context and temporary
// folder), so two run side by side: most of a case is waiting on the page, not the processor.
const jobs = Number(process.env.TALLOWMERE_BROWSER_JOBS ?? 2);
const queue = [...cases, ...settingsCases, ...goalsCases, ...simulationsCases, ...retirementCases, ...bankingImportCases,
  ...bankingCases, ...bankingCatchUpCases, ...registerCases, ...planCases, ...a11yCases]
  .filter(([name]) => !only || name.includes(only));
let passed = 0;
let failed = 0;

/**
 * The cases' screenshots are pictures for a person to look at afterwards, never what a case checks:
 * one that a busy machine cannot take within 10 s is said in the log instead of failing the case.
 */
function keepScreenshotsAside(page, name) {
  const take = page.screenshot.bind(page);
  page.screenshot = (options = {}) =>
    take({ timeout: 10000, ...options }).catch((error) => {
      console.log(`note ${name}: no screenshot ${options.path ?? ''} (${String(error?.message ?? error).split('\n')[0]})`);
      return null;
    });
}

async function runCase([name, run, options = {}]) {
  const started = performance.now();
  const context = await browser.newContext({ viewport: { width: 1200, height: 760 } });
  const page = await context.newPage();
  keepScreenshotsAside(page, name);
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  try {
    await run({ page, context, url: server.url, shots, dist });
    if (problems.length > 0 && !options.expectErrors) throw new Error(problems.join('\n'));
    passed++;
    console.log(`ok   ${name} (${Math.round(performance.now() - started)} ms)`);
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}\n     ${String(error?.message ?? error).split('\n').join('\n     ')}`);
    await page.screenshot({ path: join(shots, `failed-${name.replace(/\W+/g, '-')}.png`), fullPage: true }).catch(() => {});
  } finally {
    await context.close();
  }
}

try {
  await Promise.all(Array.from({ length: Math.max(1, jobs) }, async () => {
    while (queue.length > 0) await runCase(queue.shift());
  }));
} finally {
  await browser.close();
  await server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
