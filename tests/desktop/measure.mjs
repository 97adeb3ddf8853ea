// Start-up time and memory of the real shell, launched directly (no driver) on a private display.
//   node tests/desktop/measure.mjs [runs]
// Start-up: from spawning the process to the page's first bridge call (the interface opening its
// database). Memory: PSS and RSS summed over the shell and every process it started (WebKit's
// web and network processes), a few seconds after the first call.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { appEnvironment, binaryPath, childrenOf, makeProfile } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';

const runs = Number(process.argv[2] ?? 3);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function tree(pid) {
  return [pid, ...childrenOf(pid).flatMap(tree)];
}

function memory(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const kib = (name) => Number(rollup.match(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm'))?.[1] ?? 0);
  return { name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim(), pss: kib('Pss'), rss: kib('Rss') };
}

async function once(display) {
  const profile = makeProfile('measure');
  const started = performance.now();
  const shell = spawn(binaryPath, [], { env: appEnvironment(profile, display), stdio: ['ignore', 'ignore', 'pipe'] });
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
  await sleep(4000);
  const processes = tree(shell.pid).map(memory);
  const exited = new Promise((done) => shell.once('exit', done));
  shell.kill('SIGTERM');
  await exited;
  profile.remove();
  return { firstCall, processes };
}

const xvfb = await startXvfb();
try {
  const results = [];
  for (let i = 0; i < runs; i++) results.push(await once(xvfb.display));
  const mib = (kib) => (kib / 1024).toFixed(0);
  for (const [i, { firstCall, processes }] of results.entries()) {
    const pss = processes.reduce((sum, p) => sum + p.pss, 0);
    const rss = processes.reduce((sum, p) => sum + p.rss, 0);
    const parts = processes.map((p) => `${p.name} ${mib(p.pss)}`).join(', ');
    console.log(`run ${i + 1}: first bridge call after ${firstCall.toFixed(0)} ms; PSS ${mib(pss)} MiB (${parts}); RSS ${mib(rss)} MiB`);
  }
  const sorted = results.map((r) => r.firstCall).sort((a, b) => a - b);
  console.log(`median start-up to first bridge call: ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} ms`);
} finally {
  await xvfb.stop();
}
