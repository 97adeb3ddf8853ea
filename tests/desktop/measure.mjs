// Start-up time and memory of the real shell, launched directly (no driver) on a private display.
//   node tests/desktop/measure.mjs [runs]
// Start-up: from spawning the process to the page's first bridge call (the interface opening its
// database), and to the Overview painted with the loaded data. Memory: PSS and RSS summed over
// the shell and every process it started (WebKit's web and network processes) at that moment.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { appEnvironment, binaryPath, childrenOf, makeProfile } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';

const runs = Number(process.argv[2] ?? 3);

function tree(pid) {
  return [pid, ...childrenOf(pid).flatMap(tree)];
}

function memory(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const kib = (name) => Number(rollup.match(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm'))?.[1] ?? 0);
  return { name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim(), pss: kib('Pss'), rss: kib('Rss') };
}

async function once(display, profile) {
  const started = performance.now();
  const env = { ...appEnvironment(profile, display), TALLOWMERE_CONSOLE_TO_STDOUT: '1' };
  const shell = spawn(binaryPath, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  // The page's console reaches standard error as "CONSOLE INFO [tallowmere] ready +N ms".
  const ready = new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`not ready within 30 s: ${text}`)), 30000);
    shell.stderr.on('data', (chunk) => {
      text += chunk;
      if (text.includes('[tallowmere] ready')) {
        clearTimeout(timer);
        resolve(performance.now() - started);
      }
    });
  });
  const firstCall = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`no bridge call within 30 s: ${text}`)), 30000);
    shell.stderr.on('data', (chunk) => {
      text += chunk;
      if (text.includes('startup: first bridge call')) {
        clearTimeout(timer);
        if (process.env.TRACE) console.log(text.trim());
        resolve(performance.now() - started);
      }
    });
  });
  const overview = await ready;
  const processes = tree(shell.pid).map(memory);
  const exited = new Promise((done) => shell.once('exit', done));
  shell.kill('SIGTERM');
  await exited;
  return { firstCall, overview, processes };
}

const xvfb = await startXvfb();
try {
  // Each run is a first launch on a fresh profile followed by a later launch on the same data;
  // the figures below are the later launches, the usual case (the first one migrates and seeds).
  const results = [];
  const firstLaunches = [];
  for (let i = 0; i < runs; i++) {
    const profile = makeProfile('measure');
    firstLaunches.push(await once(xvfb.display, profile));
    results.push(await once(xvfb.display, profile));
    profile.remove();
  }
  const firstOverview = firstLaunches.map((r) => r.overview).sort((a, b) => a - b)[Math.floor(runs / 2)];
  console.log(`median first launch (fresh data directory) to the Overview: ${firstOverview.toFixed(0)} ms`);
  const mib = (kib) => (kib / 1024).toFixed(0);
  for (const [i, { firstCall, overview, processes }] of results.entries()) {
    const pss = processes.reduce((sum, p) => sum + p.pss, 0);
    const rss = processes.reduce((sum, p) => sum + p.rss, 0);
    const parts = processes.map((p) => `${p.name} ${mib(p.pss)}`).join(', ');
    console.log(`run ${i + 1}: first bridge call after ${firstCall.toFixed(0)} ms, Overview after ${overview.toFixed(0)} ms; PSS ${mib(pss)} MiB (${parts}); RSS ${mib(rss)} MiB`);
  }
  const median = (key) => results.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
  console.log(`median start-up to first bridge call: ${median('firstCall').toFixed(0)} ms`);
  console.log(`median start-up to the Overview with loaded data: ${median('overview').toFixed(0)} ms`);
} finally {
  await xvfb.stop();
}
