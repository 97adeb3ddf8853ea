// Start-up time and memory of the real shell, launched directly (no driver) on a private display,
// against two floors: a bare web view, a window holding a WebKitGTK view whose one-line page posts
// one script message (build/bare_web_view), the floor any web-view application starts from; and
// the same view loading a static copy of the Overview the app draws (its markup and styles, saved
// from the real shell before the rounds) and posting once it is painted: the pixels' own cost.
//   node tests/desktop/measure.mjs [runs] [--entries N]   (TALLOWMERE_COMPARE_BINARY: a second build, also launched each round)
// Start-up: from spawning the process to the page's first bridge call (the interface opening its
// database), to the loaded data in the page's document, and to the Overview painted with it; for
// the bare view, to its message (its page lays out and draws nothing before it).
// Memory: PSS and RSS summed over the process and every process it started (WebKit's web and
// network processes) at that moment. Launches of the two programs alternate, so the machine's
// load falls on both alike. With --entries, one account of the household holds N register
// entries and every launch of the app is a later launch on that data.
import { spawn } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { appEnvironment, binaryPath, childrenOf, makeProfile, repoRoot } from './lib/app.mjs';
import { saveOverview } from './lib/saved-overview.mjs';
import { startXvfb } from './lib/xvfb.mjs';

const args = process.argv.slice(2);
const runs = Number(args.find((arg) => /^\d+$/.test(arg)) ?? 3);
const entriesAt = args.indexOf('--entries');
const entries = entriesAt >= 0 ? Number(args[entriesAt + 1]) : 0;
const bareBinary = process.env.TALLOWMERE_BARE_BINARY ?? join(repoRoot, 'build/bare_web_view');
// Another build of the app (an earlier one, say), launched in every round beside this one.
const compareBinary = process.env.TALLOWMERE_COMPARE_BINARY;

// Memory is read again this long after ready: by then the web process has collected what the
// load left behind (the answers' text, the rows as lists), which the reading at ready still holds.
const SETTLE_MS = 1500;

const APP_READY = '[tallowmere] ready';
const APP_DATA = '[tallowmere] data in the page';
const FIRST_CALL = 'startup: first bridge call';
const BARE_READY = 'bare web view: first message';

function tree(pid) {
  return [pid, ...childrenOf(pid).flatMap(tree)];
}

function memory(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  const kib = (name) => Number(rollup.match(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm'))?.[1] ?? 0);
  return { name: readFileSync(`/proc/${pid}/comm`, 'utf8').trim(), pss: kib('Pss'), rss: kib('Rss') };
}

/** Spawns `binary`, times the lines it writes to standard error, and measures memory at `ready`. */
async function once(display, profile, binary, ready, args = []) {
  const started = performance.now();
  const env = { ...appEnvironment(profile, display), TALLOWMERE_CONSOLE_TO_STDOUT: '1' };
  const child = spawn(binary, args, { env, stdio: ['ignore', 'ignore', 'pipe'] });
  const seen = {};
  let text = '';
  const done = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${binary}: not ready within 60 s: ${text}`)), 60_000);
    child.stderr.on('data', (chunk) => {
      text += chunk;
      // The page's console reaches standard error as "CONSOLE INFO [tallowmere] ready +N ms".
      for (const line of [FIRST_CALL, APP_DATA, ready]) {
        if (seen[line] === undefined && text.includes(line)) seen[line] = performance.now() - started;
      }
      if (seen[ready] !== undefined) {
        clearTimeout(timer);
        resolve();
      }
    });
  });
  await done;
  if (process.env.TRACE) console.log(text.trim());
  const processes = tree(child.pid).map(memory);
  await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
  const settled = tree(child.pid).map(memory).reduce((sum, p) => sum + p.pss, 0);
  const pids = tree(child.pid);
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await exited;
  // WebKit's processes end a moment after the shell; the next launch (and the removal of the
  // data folder they may still write in) waits for them.
  for (let waited = 0; waited < 3000 && pids.some((pid) => existsSync(`/proc/${pid}`)); waited += 20) {
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return { firstCall: seen[FIRST_CALL], data: seen[APP_DATA], ready: seen[ready], processes, pss: processes.reduce((sum, p) => sum + p.pss, 0), settled };
}

/** Puts `count` register entries into a new account of the household in `file` (app not running). */
function addEntries(file, count) {
  const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');
  const db = new Database(file);
  try {
    const now = new Date().toISOString();
    // Ids as the app makes them (random UUIDs), so every row carries what a real register does.
    const accountId = crypto.randomUUID();
    db.prepare(`INSERT INTO bank_account (id, type, name, opening_balance_cents, created_at) VALUES (?, 'Checking', 'Everyday', 250000, ?)`)
      .run(accountId, now);
    const insert = db.prepare(
      `INSERT INTO bank_transaction (id, account_id, date, descr, memo, type, amount_cents, cleared, created_at)
       VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)`,
    );
    db.transaction(() => {
      for (let i = 0; i < count; i++) {
        // About 12 entries a day, oldest first; every tenth a credit, every fourth uncleared.
        const day = new Date(Date.UTC(2004, 0, 1) + Math.floor(i / 12) * 86_400_000).toISOString().slice(0, 10);
        const credit = i % 10 === 0;
        insert.run(crypto.randomUUID(), accountId, day, credit ? `Payroll ${i}` : `Merchant ${i % 97}`, i % 7 === 0 ? `check #${i}` : '',
          credit ? 'credit' : 'debit', credit ? 250_000 : ((i % 400) + 1) * 100 + (i % 100), i % 4 === 0 ? 0 : 1, now);
      }
    })();
  } finally {
    db.close();
  }
}

const sorted = (values) => [...values].sort((a, b) => a - b);
const median = (values) => sorted(values)[Math.floor(values.length / 2)];
const mib = (kib) => kib / 1024;
/** "median (min–max)" of a list of figures. */
function spread(values, unit, digits = 0) {
  const s = sorted(values);
  return `${median(values).toFixed(digits)} ${unit} (${s[0].toFixed(digits)}–${s.at(-1).toFixed(digits)})`;
}
function perProcess(results) {
  const names = [...new Set(results.flatMap((r) => r.processes.map((p) => p.name)))];
  return names
    .map((name) => `${name} ${median(results.map((r) => mib(r.processes.filter((p) => p.name === name).reduce((s, p) => s + p.pss, 0)))).toFixed(0)}`)
    .join(', ');
}

const haveBare = existsSync(bareBinary);
if (!haveBare) console.log(`(no ${bareBinary}: the bare web view is built by make build; app figures only)`);
const xvfb = await startXvfb();
try {
  const bare = [];
  const painted = [];
  // The sample household's Overview, saved once; the 100,000-entry runs compare with the bare view.
  const saved = haveBare && entries === 0 ? await saveOverview(xvfb.display) : null;
  const apps = [{ label: 'app', binary: binaryPath, first: [], later: [] }];
  if (compareBinary) apps.push({ label: 'compared build', binary: compareBinary, first: [], later: [] });
  let bigProfile;
  if (entries > 0) {
    bigProfile = makeProfile('measure-big');
    await once(xvfb.display, bigProfile, binaryPath, APP_READY);
    addEntries(bigProfile.dbPath, entries);
    await once(xvfb.display, bigProfile, binaryPath, APP_READY); // the first launch on the data rotates its backups
  }
  for (let i = 0; i < runs; i++) {
    if (haveBare) {
      const profile = makeProfile('measure-bare');
      bare.push(await once(xvfb.display, profile, bareBinary, BARE_READY));
      profile.remove();
    }
    if (saved) {
      const profile = makeProfile('measure-painted');
      painted.push(await once(xvfb.display, profile, bareBinary, BARE_READY, [saved.page]));
      profile.remove();
    }
    for (const app of apps) {
      if (bigProfile) {
        app.later.push(await once(xvfb.display, bigProfile, app.binary, APP_READY));
        continue;
      }
      // A first launch on a fresh data folder (it migrates and seeds), then a later one on its data.
      const profile = makeProfile('measure');
      app.first.push(await once(xvfb.display, profile, app.binary, APP_READY));
      app.later.push(await once(xvfb.display, profile, app.binary, APP_READY));
      profile.remove();
    }
  }
  bigProfile?.remove();
  saved?.remove();

  const what = entries > 0 ? `with ${entries.toLocaleString('en-US')} register entries in one account` : 'the sample household';
  console.log(`start-up, ${what}: ${runs} rounds, launches alternating; median (min–max)`);
  if (haveBare) {
    console.log(`  bare web view to its first message:     ${spread(bare.map((r) => r.ready), 'ms')}, PSS ${spread(bare.map((r) => mib(r.pss)), 'MiB')}`);
  }
  if (painted.length > 0) {
    console.log(`  bare web view painting the saved Overview: ${spread(painted.map((r) => r.ready), 'ms')}, PSS ${spread(painted.map((r) => mib(r.pss)), 'MiB')}`);
  }
  for (const { label, binary, first, later } of apps) {
    console.log(`${label} (${binary}):`);
    if (first.length > 0) console.log(`  first launch to the Overview:           ${spread(first.map((r) => r.ready), 'ms')}`);
    console.log(`  later launch to first bridge call:      ${spread(later.map((r) => r.firstCall), 'ms')}`);
    // A build from before this line was printed (a compared one) has no such figure.
    const withData = later.every((r) => r.data !== undefined);
    if (withData) console.log(`  later launch to the data in the page:   ${spread(later.map((r) => r.data), 'ms')} (before its layout and paint)`);
    console.log(`  later launch to the Overview:           ${spread(later.map((r) => r.ready), 'ms')}, PSS ${spread(later.map((r) => mib(r.pss)), 'MiB')}`);
    console.log(`    PSS by process (MiB): ${perProcess(later)}`);
    console.log(`    PSS ${SETTLE_MS / 1000} s after the Overview: ${spread(later.map((r) => mib(r.settled)), 'MiB')}`);
    if (haveBare) {
      const ratio = (results) => median(results.map((r) => r.ready)) / median(bare.map((r) => r.ready));
      const extra = median(later.map((r) => mib(r.pss))) - median(bare.map((r) => mib(r.pss)));
      const rounds = later.map((r, i) => r.ready / bare[i].ready);
      console.log(`  launch to data / bare web view:         later ${ratio(later).toFixed(2)}x (round by round ${spread(rounds, 'x', 2)})` +
        (first.length > 0 ? `, first ${ratio(first).toFixed(2)}x` : ''));
      // The bare view's page lays out and draws nothing before its message; this ratio leaves
      // out the Overview's first layout and paint, which the goal's figure above includes.
      if (withData) {
        const dataRatio = median(later.map((r) => r.data)) / median(bare.map((r) => r.ready));
        console.log(`  data in the page / bare web view:       later ${dataRatio.toFixed(2)}x (before layout and paint)`);
      }
      if (painted.length > 0) {
        const toPainted = (results) => median(results.map((r) => r.ready)) / median(painted.map((r) => r.ready));
        const paintedRounds = later.map((r, i) => r.ready / painted[i].ready);
        console.log(`  launch / the saved Overview painted:    later ${toPainted(later).toFixed(2)}x (round by round ${spread(paintedRounds, 'x', 2)})` +
          (first.length > 0 ? `, first ${toPainted(first).toFixed(2)}x` : ''));
      }
      console.log(`  PSS above the bare web view:            ${extra.toFixed(0)} MiB`);
    }
    if (entries > 0) {
      console.log(`  against the goal of 2 s and 300 MiB:    ${(median(later.map((r) => r.ready)) / 2000).toFixed(2)}x the time, ` +
        `${(median(later.map((r) => mib(r.pss))) / 300).toFixed(2)}x the memory`);
    }
  }
} finally {
  await xvfb.stop();
}
