// Backup import through the real shell: a JSON backup whose checking account holds 100,000
// register entries replaces the household with the page's own Store over the SQL bridge, and
// everything the app reloads afterwards is read back; then the same file is imported the way a
// user does, on the Settings page; against inserting the same entries into SQLite directly in
// one transaction (Node binding, one prepared statement).
//   node tests/desktop/bench-backup-import.mjs [runs]
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { App, makeProfile, openDatabase, repoRoot, waitFor } from './lib/app.mjs';
import { startXvfb } from './lib/xvfb.mjs';
import { clickByText, openTab, overviewShown, savedInFull } from './page.mjs';

const ENTRIES = 100_000;
const runs = Number(process.argv[2] ?? 3);
const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');
const { scaleHousehold } = await import(pathToFileURL(join(repoRoot, 'interface/bench/banking-scale.mjs')).href);

// Runs in the page: the Store and ShellDb the app itself loaded (its built chunks). The document
// crosses from the driver once and is kept for the later runs. Bridge calls are counted and
// timed: the Store issues them one at a time, so their sum is the time spent waiting on the shell.
const PAGE_RUN = `
  const [document] = arguments;
  if (document) window.__benchDocument = document;
  if (!window.__benchStore) {
    const entry = window.document.querySelector('script[type=module]').src;
    const source = await (await fetch(entry)).text();
    const chunk = (name) => source.match(new RegExp('[.]/' + name + '-[A-Za-z0-9_-]+[.]js'))?.[0];
    const [storeUrl, shellDbUrl] = [chunk('store'), chunk('shell-db')].map((c) => c && new URL(c, entry).href);
    if (!storeUrl || !shellDbUrl) throw new Error('the entry script names no store and shell-db chunks');
    const [{ openStore }, { ShellDb }] = await Promise.all([import(storeUrl), import(shellDbUrl)]);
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
  const before = { ...window.__bridge };
  const started = performance.now();
  await store.importPrototype(window.__benchDocument);
  const imported = performance.now();
  const importCalls = window.__bridge.calls - before.calls;
  const importBridgeMs = window.__bridge.ms - before.ms;
  // What the app reads back after an import: every account and its register.
  let entries = 0;
  for (const account of await store.listBankAccounts()) entries += (await store.listTransactions(account.id)).length;
  const done = performance.now();
  return { entries, importMs: imported - started, reloadMs: done - imported, importCalls, importBridgeMs };
`;

/** Inserts the document's entries into a database of the same schema in one transaction; the time. */
function timeDirect(file, target, document) {
  const source = openDatabase(file);
  const statements = source.prepare(`SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY rowid`)
    .all().map((r) => r.sql);
  source.close();
  const db = new Database(target);
  try {
    db.pragma('journal_mode = WAL');
    db.pragma('foreign_keys = ON');
    for (const sql of statements) db.exec(sql);
    const now = new Date().toISOString();
    db.prepare(`INSERT INTO bank_account (id, type, name, opening_balance_cents, created_at) VALUES ('chk1', 'Checking', 'x', 0, ?)`).run(now);
    const insert = db.prepare(
      `INSERT INTO bank_transaction (id, account_id, date, descr, memo, type, amount_cents, cleared, created_at)
       VALUES (?, 'chk1', ?, ?, ?, ?, ?, ?, ?)`,
    );
    const started = performance.now();
    db.transaction(() => {
      for (const e of document.banking.transactions.chk1) {
        insert.run(e.id, e.date, e.desc, e.memo, e.type, Math.round(e.amount * 100), e.cleared ? 1 : 0, now);
      }
    })();
    return performance.now() - started;
  } finally {
    db.close();
  }
}

/**
 * Imports `file` on the Settings page as a user does: chosen, read and checked up to the replace
 * question (answered Yes at once), then imported and reloaded up to "Imported successfully.".
 * The time the question stands open is left out.
 */
async function timeSettingsImport(app, file) {
  const long = { timeout: 1_800_000, interval: 20 };
  await openTab(app, 'Settings');
  const chooser = await waitFor(() => app.session.command('POST', '/element', {
    using: 'css selector', value: '[data-testid="backup-chooser"]',
  }), { what: 'the backup chooser' });
  const started = performance.now();
  await app.session.command('POST', `/element/${Object.values(chooser)[0]}/value`, { text: file });
  const question = await waitFor(() => {
    const windows = app.windows();
    return windows.length > 1 && windows[windows.length - 1].id;
  }, { ...long, what: 'the replace question' });
  const asked = performance.now();
  const env = { ...process.env, DISPLAY: app.display };
  // Yes is one Tab away from the default No.
  execFileSync('xdotool', ['windowfocus', '--sync', question], { env });
  execFileSync('xdotool', ['key', 'Tab', 'space'], { env });
  const answered = performance.now();
  await waitFor(async () => (await app.evaluate(
    `return document.querySelector('[role="status"] .status-text')?.textContent ?? ''`)) === 'Imported successfully.',
  { ...long, what: 'the import' });
  const done = performance.now();
  return { readMs: asked - started, importMs: done - answered };
}

/**
 * Exports the JSON backup on the Settings page as a user does, up to the file written in full
 * and the status line saying what it holds; the time and the file's size.
 */
async function timeSettingsExport(app, profile) {
  const long = { timeout: 1_800_000, interval: 20 };
  const file = join(profile.saveDir, 'Tallowmere_Backup.json');
  const started = performance.now();
  if (!(await clickByText(app, 'button', 'Export backup (JSON)'))) throw new Error('no export button');
  await waitFor(async () => (await app.evaluate(
    `return document.querySelector('[role="status"] .status-text')?.textContent ?? ''`)).includes(`${ENTRIES.toLocaleString('en-US')} entries`),
  { ...long, what: 'the export status' });
  const size = await savedInFull(file, { timeout: long.timeout, what: 'the saved backup' });
  return { exportMs: performance.now() - started, bytes: size };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const document = scaleHousehold(ENTRIES);
const xvfb = await startXvfb();
const profile = makeProfile('bench-backup-import');
try {
  const shellRuns = [];
  let settings;
  const app = await App.launch({ profile, display: xvfb.display });
  try {
    await overviewShown(app);
    await app.session.command('POST', '/timeouts', { script: 1_800_000 });
    for (let run = 0; run < runs; run++) {
      const result = await app.evaluate(`return (async () => { ${PAGE_RUN} })();`, run === 0 ? document : null);
      if (result.entries !== ENTRIES) throw new Error(`run ${run}: ${JSON.stringify(result)}`);
      shellRuns.push(result);
    }
    const file = join(profile.root, 'backup.json');
    writeFileSync(file, JSON.stringify(document));
    settings = await timeSettingsImport(app, file);
    settings.export = await timeSettingsExport(app, profile);
  } finally {
    await app.close().catch(() => app.session.quit());
  }
  const directMs = timeDirect(profile.dbPath, join(profile.root, 'direct.db'), document);

  const f = (ms) => `${(ms / 1000).toFixed(2)} s`;
  const importMs = median(shellRuns.map((r) => r.importMs));
  console.log([
    `backup import of ${ENTRIES.toLocaleString('en-US')} register entries through the shell's SQL bridge (median of ${runs})`,
    `  runs (import):               ${shellRuns.map((r) => f(r.importMs)).join(', ')}`,
    `  import:                      ${f(importMs)}, ${shellRuns[0].importCalls} bridge calls taking ${f(median(shellRuns.map((r) => r.importBridgeMs)))} in all`,
    `  reading it all back:         ${f(median(shellRuns.map((r) => r.reloadMs)))}`,
    `  on the Settings page:        ${f(settings.readMs + settings.importMs)} (file read and checked ${f(settings.readMs)}, ` +
      `imported and reloaded after Yes ${f(settings.importMs)})`,
    `  export on the Settings page: ${f(settings.export.exportMs)} (to the file written in full), ` +
      `${(settings.export.bytes / 1_048_576).toFixed(1)} MiB`,
    `  direct insert, Node SQLite:  ${f(directMs)}`,
    `  ratio shell import / direct: ${(importMs / directMs).toFixed(1)}x`,
  ].join('\n'));
} finally {
  profile.remove();
  await xvfb.stop();
}
