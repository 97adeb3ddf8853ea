// Statement import through the real shell: staging and committing a 10,000-row CSV statement
// with the page's own Store over the SQL bridge, against inserting the same rows into SQLite
// directly in one transaction (Node binding, one prepared statement).
//   node tests/desktop/bench-import.mjs [runs]
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { App, makeProfile, openDatabase, repoRoot, waitFor } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { openTab, overviewShown } from './page.mjs';

const ROWS = 10_000;
const runs = Number(process.argv[2] ?? 5);
const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');

/** The statement's rows: debits spread over a year, each with its own reference. */
function statementRows() {
  return Array.from({ length: ROWS }, (_, i) => {
    const day = String((i % 28) + 1).padStart(2, '0');
    const month = String((Math.floor(i / 28) % 12) + 1).padStart(2, '0');
    const cents = ((i % 400) + 1) * 100 + (i % 100);
    return { date: `2025-${month}-${day}`, descr: `Merchant ${i % 97} ref ${i}`, cents, balance: `${i}.00` };
  });
}

function csvText(rows) {
  const amount = (cents) => `-${Math.floor(cents / 100)}.${String(cents % 100).padStart(2, '0')}`;
  return ['Date,Description,Amount,Balance', ...rows.map((r) => `${r.date},${r.descr},${amount(r.cents)},${r.balance}`)]
    .join('\r\n');
}

// Runs in the page: the Store and ShellDb the app itself loaded (its built chunks), a fresh
// account per run, and the time of staging and of committing. Bridge calls are counted and
// timed: the store issues them one at a time, so their sum is the time spent waiting on the shell.
const PAGE_RUN = `
  const [text, label] = arguments;
  if (!window.__benchStore) {
    // The entry script names the chunks it loads on demand.
    const entry = document.querySelector('script[type=module]').src;
    const source = await (await fetch(entry)).text();
    const chunk = (name) => source.match(new RegExp('[.]/' + name + '-[A-Za-z0-9_-]+[.]js'))?.[0];
    const [storeUrl, shellDbUrl] = [chunk('store'), chunk('shell-db')].map((c) => c && new URL(c, entry).href);
    if (!storeUrl || !shellDbUrl) throw new Error('the entry script names no store and shell-db chunks');
    const [{ openStore }, { ShellDb }] = await Promise.all([import(storeUrl), import(shellDbUrl)]);
    if (typeof openStore !== 'function' || typeof ShellDb?.open !== 'function') {
      throw new Error('the built chunks no longer export openStore and ShellDb by name');
    }
    window.__benchStore = await openStore(await ShellDb.open());
    // The handler object may be handed out afresh on each lookup, so count on its prototype.
    const proto = Object.getPrototypeOf(window.webkit.messageHandlers.tallowmere);
    const post = proto.postMessage;
    window.__bridge = { calls: 0, ms: 0 };
    proto.postMessage = function (message) {
      const sent = performance.now();
      window.__bridge.calls++;
      return post.call(this, message).finally(() => (window.__bridge.ms += performance.now() - sent));
    };
  }
  const store = window.__benchStore;
  const accountId = await store.createBankAccount({ type: 'Checking', name: label });
  const before = { ...window.__bridge };
  const started = performance.now();
  const staged = await store.stageStatement({ accountId, filename: 'bench.csv', text });
  const stagedAt = performance.now();
  const committed = await store.commitImportBatch(staged.batchId);
  const done = performance.now();
  return { parsed: staged.parsedCount, committed: committed.committed, stageMs: stagedAt - started,
    commitMs: done - stagedAt, totalMs: done - started,
    calls: window.__bridge.calls - before.calls, bridgeMs: window.__bridge.ms - before.ms };
`;

/** Inserts the rows into a new account of `db` in one transaction; resolves with the time. */
function timeDirect(db, rows, run) {
  const accountId = `direct-${run}`;
  const now = new Date().toISOString();
  db.prepare(`INSERT INTO bank_account (id, type, name, opening_balance_cents, created_at) VALUES (?, 'Checking', ?, 0, ?)`)
    .run(accountId, accountId, now);
  const insert = db.prepare(
    `INSERT INTO bank_transaction (id, account_id, date, descr, memo, type, amount_cents, cleared, created_at, import_id)
     VALUES (?, ?, ?, ?, '', 'debit', ?, 1, ?, ?)`,
  );
  const started = performance.now();
  db.transaction(() => {
    rows.forEach((r, i) => insert.run(crypto.randomUUID(), accountId, r.date, r.descr, r.cents, now, `csv#${i}`));
  })();
  return performance.now() - started;
}

/** An empty database with the schema the shell left in `file`, in the same journal mode. */
function sameSchemaDatabase(file, target) {
  const source = openDatabase(file);
  const statements = source.prepare(`SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid`)
    .all().map((r) => r.sql);
  source.close();
  const db = new Database(target);
  db.pragma('journal_mode = WAL');
  db.pragma('foreign_keys = ON');
  for (const sql of statements) db.exec(sql);
  return db;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const rows = statementRows();
const text = csvText(rows);
const xvfb = await startXvfb();
const profile = makeProfile('bench-import');
try {
  // Each shell run is followed by a direct run, so the machine's load falls on both alike.
  const shellRuns = [];
  const directMs = [];
  const app = await App.launch({ profile, display: xvfb.display });
  let direct;
  try {
    await overviewShown(app);
    // A user imports from the Banking page's import card, which gets the import ready when shown.
    await openTab(app, 'Banking');
    await waitFor(() => app.evaluate(`return !!document.querySelector('.import-drop')`), { what: 'the import card' });
    await app.session.command('POST', '/timeouts', { script: 600_000 });
    direct = sameSchemaDatabase(profile.dbPath, join(profile.root, 'direct.db'));
    for (let run = 0; run < runs; run++) {
      const result = await app.evaluate(PAGE_RUN, text, `Bench ${run}`);
      if (result.parsed !== ROWS || result.committed !== ROWS) throw new Error(`run ${run}: ${JSON.stringify(result)}`);
      shellRuns.push(result);
      directMs.push(timeDirect(direct, rows, run));
    }
  } finally {
    direct?.close();
    await app.close().catch(() => app.session.quit());
  }

  const shellMs = median(shellRuns.map((r) => r.totalMs));
  const ratios = shellRuns.map((r, i) => r.totalMs / directMs[i]);
  const f = (ms) => `${ms.toFixed(1)} ms`;
  console.log([
    `import of ${ROWS} CSV rows through the shell's SQL bridge (median of ${runs}, shell and direct runs interleaved)`,
    `  runs (stage + commit):       ${shellRuns.map((r) => f(r.totalMs)).join(', ')}`,
    `  stage ${f(median(shellRuns.map((r) => r.stageMs)))}, commit ${f(median(shellRuns.map((r) => r.commitMs)))}, ` +
      `${shellRuns[0].calls} bridge calls a run taking ${f(median(shellRuns.map((r) => r.bridgeMs)))} in all`,
    `  shell stage + commit:        ${f(shellMs)} (the first run, right after the import card was shown: ${f(shellRuns[0].totalMs)}, ` +
      `${(shellRuns[0].totalMs / directMs[0]).toFixed(1)}x)`,
    `  direct insert, Node SQLite:  ${f(median(directMs))} (runs ${directMs.map(f).join(', ')})`,
    `  ratio shell / direct:        ${(shellMs / median(directMs)).toFixed(1)}x ` +
      `(run by run ${Math.min(...ratios).toFixed(1)}–${Math.max(...ratios).toFixed(1)}x, median ${median(ratios).toFixed(1)}x: ${ratios.map((r) => r.toFixed(2)).join(', ')})`,
  ].join('\n'));
} finally {
  profile.remove();
  await xvfb.stop();
}
