// Statement import in the real shell. A statement chosen in GTK's own file chooser (a CSV, and a
// bank's MT940 that offers its closing balance for reconciliation) is committed into the
// database and is still there after a relaunch, with its history row and a log whose hash chain
// holds; a file dropped on the import card is staged and committed.
//
// WebKit answers a page's file chooser itself while WebDriver controls the view (it never shows
// GTK's dialog then), so the chooser case runs the shell without the driver and works it like
// a user: pointer clicks and keys through the X server. Where to click is read beforehand from
// the same build on a throw-away profile, under the driver, at the same window size.
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { appEnvironment, artifactsDir, binaryPath, makeProfile, openDatabase, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, closeFromWindowManager, dropFiles, dropStatement, openTab, readDatabase, setField, withApp } from './page.mjs';

/** Two entries (−$4.50, +$1,500.00) and a row whose date cannot be read. */
const CSV = ['Date,Description,Amount', '01/05/2026,Corner Coffee,-4.50', '01/07/2026,Payroll,1500.00', 'someday,Mystery,-3.00', ''].join('\r\n');

const IMPORT_LOG_GENESIS = 'tallowmere-import-log-genesis';
/** The title WebKit gives GTK's chooser for one file (a later GTK may say "Open File"). */
const CHOOSER_TITLE = '^(Select File|Open File)$';
const WIDTH = 1200;
const HEIGHT = 900;
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function x11(display, command, args) {
  return execFileSync(command, args, { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' });
}

/** Visible X windows whose title matches `pattern`. */
function windowsNamed(display, pattern) {
  try {
    return x11(display, 'xdotool', ['search', '--onlyvisible', '--name', pattern]).split('\n').filter(Boolean);
  } catch {
    return []; // xdotool exits non-zero when nothing matches
  }
}

async function openBanking(app) {
  await openTab(app, 'Banking');
  await waitFor(() => app.evaluate(`return !!document.querySelector('.import-drop')`), { what: 'the import card' });
}

/** The centre of the first `selector` element whose text is `text`, in the window, or null. */
function centreOf(app, selector, text) {
  return app.evaluate(
    `const [selector, text] = arguments;
     const found = [...document.querySelectorAll(selector)].find((e) => e.textContent.trim() === text);
     if (!found) return null;
     const r = found.getBoundingClientRect();
     return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`,
    selector,
    text,
  );
}

const scrollToEnd = (app) => app.evaluate('window.scrollTo(0, document.documentElement.scrollHeight); return true;');

const commitEnabled = (app) =>
  app.evaluate(`return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Commit to register' && !b.disabled)`);

/**
 * Where the chooser cases click, read under the driver on a fresh profile: the Banking tab, a
 * spot of plain text, and, with the page scrolled to its end, "Import statement…", then
 * "Acknowledge" (when the file has an unreadable row to acknowledge) and "Commit to register" in
 * the review of the same file. The run then commits its copy and resolves with what the import
 * card says after it: its status line and the offer to reconcile, if any.
 */
async function measureLayout(ctx, file, { acknowledge }) {
  const profile = makeProfile('import-layout');
  try {
    return await withApp(ctx, profile, async (app) => {
      await app.resize(WIDTH, HEIGHT);
      await openBanking(app);
      await sleep(800);
      const tab = await centreOf(app, '[role="tab"]', 'Banking');
      const plain = await centreOf(app, '.card-head h2', 'Add entry');
      await scrollToEnd(app);
      const choose = await centreOf(app, 'button', 'Import statement…');
      const chooser = await app.session.command('POST', '/element', { using: 'css selector', value: '[data-testid="statement-chooser"]' });
      await app.session.command('POST', `/element/${Object.values(chooser)[0]}/value`, { text: file });
      const layout = { tab, plain, choose };
      if (acknowledge) {
        await waitFor(() => centreOf(app, 'button', 'Acknowledge'), { what: 'the review' });
        await sleep(500);
        await scrollToEnd(app);
        layout.acknowledge = await centreOf(app, 'button', 'Acknowledge');
        await clickByText(app, 'button', 'Acknowledge');
      }
      await waitFor(() => commitEnabled(app), { what: 'commit to be enabled' });
      await sleep(500);
      await scrollToEnd(app);
      layout.commit = await centreOf(app, 'button', 'Commit to register');
      for (const [name, at] of Object.entries(layout)) check(at && at.y > 0 && at.y < HEIGHT, `${name} is outside the window: ${JSON.stringify(at)}`);
      await clickByText(app, 'button', 'Commit to register');
      const committed = await waitFor(async () => {
        const text = await app.evaluate(`return document.querySelector('.import-drop .status-text')?.textContent ?? ''`);
        return text.startsWith('Committed ') && text;
      }, { what: 'the commit in the measuring run' });
      const offer = await app.evaluate(`return document.querySelector('.import-drop .import-reconcile')?.textContent ?? null`);
      return { layout, committed, offer };
    });
  } finally {
    profile.remove();
  }
}

/** The shell launched as a user starts it: no driver, so the page's file chooser is GTK's. */
async function launchDirectly(display, profile) {
  // GTK's chooser keeps its settings through GSettings; with no session bus they stay in memory.
  const env = { ...appEnvironment(profile, display), TALLOWMERE_CONSOLE_TO_STDOUT: '1', GSETTINGS_BACKEND: 'memory' };
  const shell = spawn(binaryPath, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  shell.stdout.on('data', (chunk) => (output += chunk));
  shell.stderr.on('data', (chunk) => (output += chunk));
  await waitFor(() => output.includes('[tallowmere] ready'), { what: `the page to be ready\n${output}`, timeout: 30000 });
  const window = await waitFor(() => windowsNamed(display, '^Tallowmere$').find((id) => Number(x11(display, 'xwininfo', ['-id', id]).match(/Width:\s+(\d+)/)[1]) > 100), {
    what: 'the main window',
  });
  x11(display, 'xdotool', ['windowsize', window, String(WIDTH), String(HEIGHT)]);
  await sleep(500);
  const click = async ({ x, y }) => {
    x11(display, 'xdotool', ['mousemove', '--window', window, String(x), String(y), 'click', '1']);
    await sleep(300);
  };
  // End scrolls the page unless a control has the focus: the Banking tab's list takes it as
  // "last tab". A click on plain text first moves the focus off the tab; later, the focus is on a
  // button just pressed (or nowhere once it is gone), which leaves End to the page. Clicking the
  // same spot then could land on a field the scrolled page has brought under it.
  const toEnd = async (plain) => {
    if (plain) await click(plain);
    x11(display, 'xdotool', ['key', '--clearmodifiers', 'End']);
    await sleep(1200); // keyboard scrolling is animated
  };
  return {
    shell,
    window,
    click,
    toEnd,
    output: () => output,
    close: () => closeFromWindowManager({ shellPid: () => shell.pid, mainWindow: async () => window, display }),
  };
}

/** A read of the database the running app is writing (read-only; the app keeps its log mode). */
function peek(profile, query, ...values) {
  if (!existsSync(profile.dbPath)) return undefined;
  const db = openDatabase(profile.dbPath);
  try {
    return db.prepare(query).get(...values);
  } finally {
    db.close();
  }
}

/** Walks the import log's hash chain from the genesis text; true when every link holds. */
function chainHolds(rows) {
  let prev = IMPORT_LOG_GENESIS;
  for (const row of rows) {
    const hash = createHash('sha256').update(prev + row.at + row.event + (row.batch_id ?? '') + row.detail, 'utf8').digest('hex');
    if (row.prev_hash !== prev || row.this_hash !== hash) return false;
    prev = row.this_hash;
  }
  return true;
}

/** The Banking page's register descriptions (entry rows), newest first, and the import history's rows. */
function bankingShown(app) {
  return app.evaluate(`
    const cells = (row) => [...row.querySelectorAll('td')].map((td) => td.textContent);
    return {
      register: [...document.querySelectorAll('table.register tbody tr[data-entry]')].map((r) => cells(r)[2]),
      history: [...document.querySelectorAll('table.import-history tbody tr')].map(cells),
    };`);
}

/** At the next launch: the register's descriptions and each history row's file, status and entries. */
function bankingAfterRelaunch(ctx, profile, screenshot) {
  return withApp(ctx, profile, async (again) => {
    await openBanking(again);
    const shown = await waitFor(async () => {
      const seen = await bankingShown(again);
      // The register's rows come once the Store answers for its first page.
      return seen.history.length > 0 && seen.register.length > 0 && seen;
    }, { what: 'the import history and the register' });
    if (screenshot) await again.screenshot(screenshot);
    return { register: shown.register, history: shown.history.map((row) => [row[0], row[2], row[3]]) };
  });
}

/**
 * Chooses `file` in GTK's own chooser of a shell launched as a user starts it, works the review
 * by pointer (acknowledging its unreadable row when `acknowledge`) and commits, then closes the
 * shell. Resolves with what the measuring run's import card said after its own commit.
 */
async function commitThroughChooser(ctx, profile, file, { acknowledge }) {
  const name = basename(file);
  const { layout, committed, offer } = await measureLayout(ctx, file, { acknowledge });
  const batchStatus = () => peek(profile, 'SELECT status FROM import_batch WHERE filename = ?', name)?.status;

  const app = await launchDirectly(ctx.display, profile);
  try {
    await app.click(layout.tab);
    await sleep(800);
    await app.toEnd(layout.plain);
    await app.click(layout.choose);
    const dialog = await waitFor(() => windowsNamed(ctx.display, CHOOSER_TITLE)[0], { what: "GTK's file chooser" });
    x11(ctx.display, 'xdotool', ['windowfocus', '--sync', dialog]);
    x11(ctx.display, 'xdotool', ['key', '--clearmodifiers', 'ctrl+l']);
    x11(ctx.display, 'xdotool', ['type', '--delay', '15', file]);
    // The first Return may only close the location entry's completion list; each is given 700 ms
    // to close the chooser, which it mostly does well within.
    const closed = () => windowsNamed(ctx.display, CHOOSER_TITLE).length === 0;
    await waitFor(async () => {
      if (closed()) return true;
      x11(ctx.display, 'xdotool', ['key', '--window', dialog, 'Return']);
      return waitFor(closed, { what: 'the chooser to close', timeout: 700 }).catch(() => false);
    }, { what: 'the chooser to take the file', timeout: 10000 });
    await waitFor(() => batchStatus() === 'staged', { what: 'the staged batch' });
    if (acknowledge) {
      await sleep(800);
      await app.toEnd();
      await app.click(layout.acknowledge);
      await waitFor(() => peek(profile, 'SELECT resolution FROM import_issue')?.resolution === 'exclude', { what: 'the acknowledgement' });
    }
    await sleep(800);
    await app.toEnd();
    await app.click(layout.commit);
    await waitFor(() => batchStatus() === 'committed', { what: 'the commit' });
    await app.close();
  } catch (error) {
    mkdirSync(artifactsDir, { recursive: true });
    x11(ctx.display, 'import', ['-window', 'root', join(artifactsDir, `desktop-banking-import-${name}-failed.png`)]);
    error.message += `\n--- shell output ---\n${app.output().trim()}`;
    app.shell.kill('SIGKILL');
    throw error;
  }
  return { committed, offer };
}

test('banking import: a CSV chosen in the GTK file chooser is committed, and after a relaunch it is in the register, the history and a sound log', async (ctx) => {
  const profile = makeProfile('import-chooser');
  try {
    const file = join(profile.home, 'may.csv');
    writeFileSync(file, CSV);
    const measured = await commitThroughChooser(ctx, profile, file, { acknowledge: true });
    checkEqual(measured, { committed: 'Committed 2 entries (+$1,495.50).', offer: null }, 'the import card after the commit');

    checkEqual(await bankingAfterRelaunch(ctx, profile, 'desktop-banking-import.png'), {
      register: ['Payroll', 'Corner Coffee'],
      history: [['may.csv', 'Committed', '2']],
    }, 'the Banking page after a relaunch');

    const stored = readDatabase(profile, (db) => ({
      entries: db
        .prepare(
          `SELECT t.date, t.descr, t.type, t.amount_cents AS cents, t.cleared, t.import_id IS NOT NULL AS imported
           FROM bank_transaction t JOIN bank_account a ON a.id = t.account_id WHERE a.name = 'Checking' ORDER BY t.date`,
        )
        .all(),
      batch: db.prepare('SELECT status, parsed_count, committed_count, skipped_dup_count, excluded_count FROM import_batch').all(),
      log: db.prepare('SELECT at, event, batch_id, detail, prev_hash, this_hash FROM import_log ORDER BY seq').all(),
    }));
    checkEqual(stored.entries, [
      { date: '2026-01-05', descr: 'Corner Coffee', type: 'debit', cents: 450, cleared: 1, imported: 1 },
      { date: '2026-01-07', descr: 'Payroll', type: 'credit', cents: 150000, cleared: 1, imported: 1 },
    ], 'entries in the database');
    checkEqual(stored.batch, [{ status: 'committed', parsed_count: 2, committed_count: 2, skipped_dup_count: 0, excluded_count: 0 }], 'the batch');
    // The review acknowledges an issue through its kind's group: one event for every issue of it.
    checkEqual(stored.log.map((row) => row.event), ['parse', 'issues_resolved', 'commit'], 'log events');
    check(chainHolds(stored.log), 'the import log chain does not verify');
  } finally {
    profile.remove();
  }
});

/** A bank's MT940 statement for May: opening 0.00, coffee −4.50 and pay +1,500.00, closing 1,495.50. */
const MT940 = [
  ':20:MAY-2026', ':25:NL81BANK0123456789', ':28C:5/1', ':60F:C260430USD0,00',
  ':61:2605040504D4,50NMSCNONREF', ':86:Corner Coffee',
  ':61:2605070507C1500,00NTRFNONREF', ':86:Payroll',
  ':62F:C260507USD1495,50', '-', '',
].join('\r\n');

test('banking import: an MT940 statement chosen in the GTK file chooser is committed, offers its closing balance, and is in the register after a relaunch', async (ctx) => {
  const profile = makeProfile('import-chooser-mt940');
  try {
    const file = join(profile.home, 'may.sta');
    writeFileSync(file, MT940);
    const { committed, offer } = await commitThroughChooser(ctx, profile, file, { acknowledge: false });
    checkEqual(committed, 'Committed 2 entries (+$1,495.50).', 'the commit');
    check(/^Reconcile to the statement's closing balance \$1,495\.50 on May 07(, 2026)?$/.test(offer ?? ''), `the reconcile offer reads ${JSON.stringify(offer)}`);

    checkEqual(await bankingAfterRelaunch(ctx, profile), {
      register: ['Payroll', 'Corner Coffee'],
      history: [['may.sta', 'Committed', '2']],
    }, 'the Banking page after a relaunch');
    const entries = readDatabase(profile, (db) =>
      db
        .prepare(
          `SELECT t.date, t.descr, t.type, t.amount_cents AS cents, t.cleared, t.import_id LIKE 'mt940:%' AS fromStatement
           FROM bank_transaction t JOIN bank_account a ON a.id = t.account_id WHERE a.name = 'Checking' ORDER BY t.date`,
        )
        .all(),
    );
    checkEqual(entries, [
      { date: '2026-05-04', descr: 'Corner Coffee', type: 'debit', cents: 450, cleared: 1, fromStatement: 1 },
      { date: '2026-05-07', descr: 'Payroll', type: 'credit', cents: 150000, cleared: 1, fromStatement: 1 },
    ], 'entries in the database');
  } finally {
    profile.remove();
  }
});

/** The text of the first element matching `selector`, or null. */
const textOf = (app, selector) => app.evaluate(`return document.querySelector(arguments[0])?.textContent ?? null`, selector);

test('banking import: files dropped on the import card are staged (the first of two) and committed; dropped elsewhere nothing happens', async (ctx) => {
  const profile = makeProfile('import-drop');
  try {
    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      for (const elsewhere of ['header', 'table.register']) {
        checkEqual(await dropFiles(app, elsewhere, [['may.csv', CSV]]), [true, true], `a drop on ${elsewhere} is cancelled`);
      }
      await sleep(500);
      checkEqual(await app.session.url(), 'tallowmere://app/', 'the page stays');
      checkEqual(await app.evaluate(`return document.querySelector('.import-history') === null`), true, 'nothing staged');

      const taken = await dropFiles(app, '.import-drop .card', [['may.csv', CSV], ['notes.ofx', 'OFXHEADER:100']]);
      checkEqual(taken, [true, true], 'a drop on the card is taken');
      await waitFor(
        () => app.evaluate(`return [...document.querySelectorAll('.status-text')].some((e) => e.textContent === arguments[0])`,
          'Only may.csv was read; 1 other file was not read. Drop one statement at a time.'),
        { what: 'the word on the second file' },
      );
      await waitFor(() => clickByText(app, 'button', 'Acknowledge'), { what: 'the review of the dropped file' });
      await waitFor(
        () => app.evaluate(`return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Commit to register' && !b.disabled)`),
        { what: 'commit to be enabled' },
      );
      await clickByText(app, 'button', 'Commit to register');
      await waitFor(
        async () => (await textOf(app, '.import-drop .status-text')) === 'Committed 2 entries (+$1,495.50).',
        { what: 'the commit message' },
      );
    });
    const batches = readDatabase(profile, (db) => db.prepare('SELECT filename, status, committed_count FROM import_batch').all());
    checkEqual(batches, [{ filename: 'may.csv', status: 'committed', committed_count: 2 }], 'the dropped batch');
  } finally {
    profile.remove();
  }
});

/** A headerless semicolon export with decimal commas (date; text; amount; balance), and its next month. */
const GIRO_JAN = ['02.01.2026;KARTE 1234 BAECKEREI;-4,50;995,50', '15.01.2026;GEHALT ACME GMBH;1.500,00;2.495,50', ''].join('\r\n');
const GIRO_FEB = ['03.02.2026;KARTE 1234 BAECKEREI;-3,80;1.591,70', '15.02.2026;GEHALT ACME GMBH;1.500,00;3.091,70', ''].join('\r\n');


test('banking import: a CSV layout remembered in the column mapping is in the database and reads the next file after a relaunch', async (ctx) => {
  const profile = makeProfile('import-mapping');
  try {
    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      checkEqual(await dropStatement(app, 'giro-jan.csv', GIRO_JAN), [true, true], 'the drop is taken');
      await waitFor(() => app.evaluate(`return !!document.querySelector('.import-mapping')`), { what: 'the column mapping' });
      checkEqual(
        await app.evaluate(`return [...document.querySelectorAll('.mapping-table select')].map((s) => s.value)`),
        ['date', 'description', 'amount', 'ignore'],
        'the suggested roles',
      );
      checkEqual(await textOf(app, '.mapping-summary'), '2 entries from the first 2 rows · net +$1,495.50', 'the entries as read');
      check(await setField(app, 'Layout name', 'Giro'), 'no layout name field');
      check(await clickByText(app, 'button', 'Remember this layout'), 'no remember button');
      await waitFor(async () => (await textOf(app, '.import-mapping .status-text'))?.startsWith('Layout remembered as "Giro".'), {
        what: 'the layout remembered',
      });
      await app.screenshot('desktop-banking-import-mapping.png');
    });
    const stored = readDatabase(profile, (db) => db.prepare('SELECT name, header_sig, config FROM mapping_profile').all());
    checkEqual(stored.map((row) => row.name), ['Giro'], 'the remembered layout in the database');
    checkEqual(JSON.parse(stored[0].config).roles, ['date', 'description', 'amount', 'ignore'], 'its roles');

    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      await dropStatement(app, 'giro-feb.csv', GIRO_FEB);
      await waitFor(async () => (await textOf(app, '.import-layout span')) === 'Read with your remembered layout "Giro".', {
        what: 'the review read with the remembered layout',
      });
      checkEqual(
        await textOf(app, '.import-summary'),
        'Parsed 2 entries · CSV · net +$1,496.20 · dates read as day/month/year. Nothing is applied until you commit.',
        'the review',
      );
      await waitFor(
        () => app.evaluate(`return [...document.querySelectorAll('button')].some((b) => b.textContent === 'Commit to register' && !b.disabled)`),
        { what: 'commit to be enabled' },
      );
      await clickByText(app, 'button', 'Commit to register');
      await waitFor(async () => (await textOf(app, '.import-drop .status-text')) === 'Committed 2 entries (+$1,496.20).', { what: 'the commit' });
      await openTab(app, 'Settings');
      await waitFor(
        () => app.evaluate(`return [...document.querySelectorAll('.remembered-layouts td')].some((td) => td.textContent === 'Giro')`),
        { what: 'the layout listed in Settings' },
      );
    });
    const after = readDatabase(profile, (db) => ({
      entries: db
        .prepare(
          `SELECT t.date, t.descr, t.type, t.amount_cents AS cents FROM bank_transaction t JOIN bank_account a ON a.id = t.account_id
           WHERE a.name = 'Checking' AND t.import_id IS NOT NULL ORDER BY t.date`,
        )
        .all(),
      profiles: db.prepare('SELECT name FROM mapping_profile').all(),
    }));
    checkEqual(after.entries, [
      { date: '2026-02-03', descr: 'KARTE 1234 BAECKEREI', type: 'debit', cents: 380 },
      { date: '2026-02-15', descr: 'GEHALT ACME GMBH', type: 'credit', cents: 150000 },
    ], 'the entries read with the remembered layout');
    checkEqual(after.profiles, [{ name: 'Giro' }], 'the layout still remembered');
  } finally {
    profile.remove();
  }
});
