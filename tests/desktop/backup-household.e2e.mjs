// A backup of the whole household in the real shell. A household with an imported statement and
// a paused rule is exported from Settings and restored into a fresh data folder: every table
// comes back row by row, the same statement imported again is skipped whole, and the rule still
// posts. And a workbook of 20,000 register entries is written and read back under the shell's
// content policy, which refuses the zip library's blob: workers.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { makeProfile, repoRoot, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { answerYes, clickByText, dropStatement, openTab, readDatabase, utcToday, withApp } from './page.mjs';

const CSV = ['Date,Description,Amount', '01/05/2026,Corner Coffee,-4.50', '01/07/2026,Payroll,1500.00', ''].join('\r\n');
const statusText = (app, scope = '') =>
  app.evaluate(`return document.querySelector(arguments[0] + ' [role="status"] .status-text')?.textContent ?? ''`, scope);


async function chooseBackup(app, file) {
  const chooser = await app.session.command('POST', '/element', { using: 'css selector', value: '[data-testid="backup-chooser"]' });
  await app.session.command('POST', `/element/${Object.values(chooser)[0]}/value`, { text: file });
}

async function importStatement(app, expected) {
  await openTab(app, 'Banking');
  await waitFor(() => app.evaluate(`return !!document.querySelector('.import-drop')`), { what: 'the import card' });
  await dropStatement(app, 'may.csv', CSV);
  await waitFor(
    () => app.evaluate(`return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Commit to register' && !b.disabled)`),
    { what: 'commit to be enabled' },
  );
  await clickByText(app, 'button', 'Commit to register');
  await waitFor(async () => (await app.evaluate(`return document.querySelector('.import-drop .status-text')?.textContent ?? ''`)) === expected, {
    what: `"${expected}"`,
  });
}

/** A value with its object keys in one order, so that equal plans compare equal as JSON. */
function canonical(value) {
  if (Array.isArray(value)) return value.map(canonical);
  if (value === null || typeof value !== 'object') return value;
  return Object.fromEntries(Object.keys(value).sort().map((key) => [key, canonical(value[key])]));
}

/** Every table row by row; the times a launch or a restore writes of its own are left out. */
function tables(db) {
  const names = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name").all();
  const all = {};
  for (const { name } of names) {
    const order = { import_log: 'seq', net_worth_snapshot: 'snap_date', bank_transaction: 'id' }[name] ?? 'rowid';
    all[name] = db.prepare(`SELECT * FROM ${name} ORDER BY ${order}`).all();
  }
  all.plan_doc = all.plan_doc.map(({ id, json }) => ({ id, doc: canonical(JSON.parse(json)) }));
  all.net_worth_snapshot = all.net_worth_snapshot.map(({ created_at: _at, ...point }) => point);
  return all;
}

/** The first day of the month `back` months before this one (UTC), as the register writes dates. */
function monthsAgo(back) {
  const now = new Date();
  return new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - back, 1)).toISOString().slice(0, 10);
}

test('a backup of the whole household restores into a fresh data folder: every table row by row, a statement imported before is skipped whole, a rule still posts', async (ctx) => {
  const source = makeProfile('backup-source');
  const target = makeProfile('backup-target');
  try {
    await withApp(ctx, source, (app) => importStatement(app, 'Committed 2 entries (+$1,495.50).'));
    // A rent rule paused three months ago, written while the app is closed.
    const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');
    const db = new Database(source.dbPath);
    db.prepare(
      `INSERT INTO recurring_rule (id, account_id, descr, memo, type, amount_cents, frequency, anchor_day, next_date, active, created_at)
       VALUES ('rent', 'chk1', 'Rent', 'flat', 'debit', 70000, 'monthly', 1, ?, 0, '2026-01-01T00:00:00.000Z')`,
    ).run(monthsAgo(2));
    db.close();

    const saved = join(source.saveDir, 'Tallowmere_Backup.json');
    let before;
    await withApp(ctx, source, async (app) => {
      await openTab(app, 'Settings');
      check(await clickByText(app, 'label', 'Include statement copies (the imported files themselves; makes the backup larger)'), 'no statement copies choice');
      await clickByText(app, 'button', 'Export backup (JSON)');
      await waitFor(() => existsSync(saved) && JSON.parse(readFileSync(saved, 'utf8')).statementCopies?.length === 1, { what: 'the saved backup' });
      await waitFor(async () => / — 2 entries, 1 rule, 1 import;/.test(await statusText(app)), { what: 'the export status' });
      before = readDatabase(source, tables);
    });

    await withApp(ctx, target, async (app) => {
      await openTab(app, 'Settings');
      await chooseBackup(app, saved);
      await answerYes(app);
      await waitFor(async () => (await statusText(app)) === 'Imported successfully.', { what: 'the import' });
      const after = readDatabase(target, tables);
      // Today's net-worth point is recorded again by the reload; its figure is the household's.
      for (const name of Object.keys(before)) checkEqual(after[name], before[name], `the ${name} table after the restore`);

      await importStatement(app, 'Committed 0 entries (+$0.00), skipped 2 already imported.');
      check(await clickByText(app, 'button', 'Resume'), 'no Resume button for the restored rule');
      await waitFor(() => readDatabase(target, (d) => d.prepare("SELECT active FROM recurring_rule WHERE id = 'rent'").get().active) === 1, {
        what: 'the rule resumed',
      });
      const posted = await waitFor(() => {
        const rows = readDatabase(target, (d) => d.prepare("SELECT date FROM bank_transaction WHERE descr = 'Rent' ORDER BY date").all());
        return rows.length === 3 && rows.map((row) => row.date);
      }, { what: 'the rent entries posted' });
      checkEqual(posted, [monthsAgo(2), monthsAgo(1), monthsAgo(0)], 'the missed months posted');
      const rule = readDatabase(target, (d) => d.prepare("SELECT next_date FROM recurring_rule WHERE id = 'rent'").get());
      check(rule.next_date > utcToday(), `the rule's next date ${rule.next_date} is not after today`);
      await app.screenshot('desktop-backup-restored.png');
    });
  } finally {
    source.remove();
    target.remove();
  }
});

test('a workbook of 20,000 register entries is written and read back in the shell, under its content policy', async (ctx) => {
  const profile = makeProfile('workbook-large');
  try {
    const { scaleHousehold } = await import(pathToFileURL(join(repoRoot, 'interface/bench/banking-scale.mjs')).href);
    const json = join(profile.root, 'large.json');
    writeFileSync(json, JSON.stringify(scaleHousehold(20_000)));
    const workbook = join(profile.saveDir, 'Tallowmere_Data.xlsx');
    await withApp(ctx, profile, async (app) => {
      await openTab(app, 'Settings');
      await chooseBackup(app, json);
      await answerYes(app);
      await waitFor(async () => (await statusText(app)) === 'Imported successfully.', { what: 'the JSON import', timeout: 120000 });

      await clickByText(app, 'button', 'Export Excel workbook');
      await waitFor(async () => / — 20,000 entries/.test(await statusText(app)), { what: 'the workbook export', timeout: 120000 });
      await waitFor(() => existsSync(workbook), { what: 'the saved workbook' });
      check(readFileSync(workbook).length > 512 * 1024, 'the workbook is too small to have needed a worker');

      await clickByText(app, 'button', 'Reset everything');
      await answerYes(app);
      await waitFor(async () => (await statusText(app)) === 'All data erased; the plan starts fresh.', { what: 'the reset' });
      await chooseBackup(app, workbook);
      await answerYes(app);
      await waitFor(async () => (await statusText(app)) === 'Imported successfully.', { what: 'the workbook import', timeout: 120000 });
    });
    const stored = readDatabase(profile, (db) => db.prepare("SELECT count(*) AS n, sum(amount_cents) AS cents FROM bank_transaction WHERE id LIKE 'e%'").get());
    const expected = scaleHousehold(20_000).banking.transactions.chk1.reduce((sum, e) => sum + Math.round(e.amount * 100), 0);
    checkEqual(stored, { n: 20_000, cents: expected }, 'the entries read back from the workbook');
  } finally {
    profile.remove();
  }
});
