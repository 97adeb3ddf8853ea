// Data the app did not write, through the real shell: a database from a newer version is opened
// for nothing and left byte for byte as it was; a stored figure beyond what money can be is left
// out while the rest opens; a backup holding one is refused before anything is replaced; a launch
// copy that could not be made is mentioned once on the Overview; a full disk is said in words.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { makeProfile, repoRoot, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, openTab, overviewShown, readDatabase, utcToday, withApp } from './page.mjs';

const Database = createRequire(join(repoRoot, 'interface/package.json'))('better-sqlite3');
const { scaleHousehold } = await import(pathToFileURL(join(repoRoot, 'interface/bench/banking-scale.mjs')).href);

const NEWER =
  'This data was saved by a newer version of Tallowmere. Open it with that version, or restore a backup.';

/** The opening screen's first line once it shows a failure. */
function openingFailure(app) {
  return waitFor(
    () => app.evaluate(`return document.querySelector('.opening [role="alert"]')?.textContent ?? null`),
    { what: 'the error screen', timeout: 20000 },
  );
}

/** The Overview's "At this launch" card text, or null when it is not drawn. */
function launchCard(app) {
  return app.evaluate(`
    const card = [...document.querySelectorAll('.card')].find((c) => c.querySelector('h2')?.textContent === 'At this launch');
    return card ? card.textContent : null;`);
}

/** Everything a launch could change in the file: its bytes, its time and what SQLite reads from it. */
function fileState(profile) {
  const { mtimeMs } = statSync(profile.dbPath);
  return { bytes: readFileSync(profile.dbPath).toString('base64'), mtimeMs };
}

function readContents(profile) {
  return readDatabase(profile, (db) => ({
    version: db.pragma('user_version', { simple: true }),
    schema: db.prepare('SELECT type, name, sql FROM sqlite_master ORDER BY name').all(),
    rows: db.prepare(`SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name`).all()
      .map(({ name }) => [name, db.prepare(`SELECT count(*) AS n FROM "${name}"`).get().n]),
  }));
}

/** Runs `change` on the profile's database file opened for writing. */
function writeDatabase(profile, change) {
  const db = new Database(profile.dbPath);
  try {
    change(db);
  } finally {
    db.close();
  }
}

test('hostile data: a database saved by a newer version opens for nothing and is not written to, with its tables or without', async (ctx) => {
  const cases = [
    ["with this version's tables, one of its own, a due recurring rule and no point for today", (profile) => withApp(ctx, profile, overviewShown).then(() =>
      writeDatabase(profile, (db) => {
        db.exec(`CREATE TABLE added_later (id TEXT PRIMARY KEY);
                 DELETE FROM net_worth_snapshot;
                 INSERT INTO net_worth_snapshot VALUES ('2000-01-01', 1, 't');
                 INSERT INTO recurring_rule (id, account_id, descr, type, amount_cents, frequency, next_date, created_at)
                   VALUES ('rent', 'chk1', 'Rent', 'debit', 100, 'monthly', '2000-01-01', 't');
                 PRAGMA user_version = 99;`);
      }))],
    ['without a single table', async (profile) => {
      mkdirSync(profile.dataDir, { recursive: true });
      writeDatabase(profile, (db) => db.pragma('user_version = 99'));
    }],
  ];
  for (const [what, prepare] of cases) {
    const profile = makeProfile('newer');
    try {
      await prepare(profile);
      const before = fileState(profile);
      const contents = readContents(profile);
      // File times are kept to the nanosecond; a write a moment later would show.
      await new Promise((resolve) => setTimeout(resolve, 50));
      await withApp(ctx, profile, async (app) => {
        checkEqual(await openingFailure(app), NEWER, `the opening screen, ${what}`);
        // The folders are asked of the shell once the screen is up.
        await waitFor(async () => {
          const detail = await app.evaluate(`return [...document.querySelectorAll('.opening p:not([role])')].map((p) => p.textContent)`);
          return detail.some((line) => line.includes(`the last ten are in ${profile.backupsDir}.`));
        }, { what: 'the launch copies named on the error screen' });
      });
      checkEqual(fileState(profile), before, `the data file's bytes and time, ${what}`);
      checkEqual(readContents(profile), contents, `the database read back, ${what}`);
      check(!existsSync(`${profile.dbPath}-wal`) || statSync(`${profile.dbPath}-wal`).size === 0, 'no write-ahead log left holding writes');
    } finally {
      profile.remove();
    }
  }
});

test('hostile data: a stored lot of 1e308 shares is left out and listed, the rest opens and today is recorded', async (ctx) => {
  const profile = makeProfile('huge-lot');
  try {
    await withApp(ctx, profile, overviewShown);
    writeDatabase(profile, (db) => {
      db.prepare(`INSERT INTO stock_lot (id, ticker, shares, buy_price, current_price) VALUES ('huge', 'HUGE', 1e308, 1, 2)`).run();
      db.prepare(`INSERT INTO stock_lot (id, ticker, shares, buy_price, current_price) VALUES ('fine', 'FINE', 10, 1, 2)`).run();
    });
    await withApp(ctx, profile, async (app) => {
      const shown = await overviewShown(app);
      checkEqual(shown.tiles['Net worth'].value, '$20', 'the net worth of the lot that could be used');
      // What the load left out is listed on its own card, where it can be deleted.
      const card = await waitFor(
        () => app.evaluate(`return document.querySelector('.left-out')?.textContent ?? ''`),
        { what: 'the left-out card' },
      );
      check(card.includes('Stock lot "HUGE": the shares figure (1e+308) is beyond what Tallowmere can use'), card);
    });
    const today = readDatabase(profile, (db) => db.prepare('SELECT net_worth_cents AS cents FROM net_worth_snapshot WHERE snap_date = ?').get(utcToday()));
    checkEqual(today, { cents: 2000 }, "today's point");
  } finally {
    profile.remove();
  }
});

test('hostile data: a backup holding 1e308 shares or a list that is not a list is refused in words and replaces nothing', async (ctx) => {
  const profile = makeProfile('huge-backup');
  try {
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      const before = readContents(profile);
      await openTab(app, 'Settings');
      const backups = [
        [{ ...scaleHousehold(3), stocks: [{ id: 1, ticker: 'HUGE', shares: 1e308, buyPrice: 1, currentPrice: 1 }] },
          'Could not read that file: This backup cannot be imported: stock lot "HUGE" — the shares figure (1e+308) is beyond what Tallowmere can use (at most 1,000,000,000,000).'],
        [{ ...scaleHousehold(3), stocks: { HUGE: 1 } },
          "Could not read that file: This backup's stock lots (stocks) are not a list, so it cannot be imported."],
      ];
      for (const [index, [document, status]] of backups.entries()) {
        const file = join(profile.root, `hostile-${index}.json`);
        writeFileSync(file, JSON.stringify(document));
        const chooser = await waitFor(() => app.session.command('POST', '/element', {
          using: 'css selector', value: '[data-testid="backup-chooser"]',
        }), { what: 'the backup chooser' });
        await app.session.command('POST', `/element/${Object.values(chooser)[0]}/value`, { text: file });
        const shown = await waitFor(
          () => app.evaluate(`return document.querySelector('[role="status"] .status-text')?.textContent || null`).then((t) => t === status && t),
          { what: `the refusal of backup ${index}` },
        );
        checkEqual(shown, status, 'the status');
        checkEqual(app.windows().length, 1, 'no replace question was asked');
      }
      checkEqual(readContents(profile), before, 'the database after both refusals');
    });
  } finally {
    profile.remove();
  }
});

test('hostile data: a launch copy that could not be made is mentioned on the Overview once', async (ctx) => {
  const profile = makeProfile('backup-note');
  try {
    await withApp(ctx, profile, overviewShown);
    writeFileSync(profile.backupsDir, 'a file where the backup folder belongs');
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      const card = await waitFor(() => launchCard(app), { what: 'the launch card' });
      const reason = (await app.bridge('launch_backup_status')).value.error;
      check(reason && card.includes(`could not make its launch copy of your data this time (${reason})`), card);
      await openTab(app, 'Settings');
      await openTab(app, 'Overview');
      await overviewShown(app);
      await new Promise((resolve) => setTimeout(resolve, 500));
      checkEqual(await launchCard(app), null, 'the card on the Overview drawn again');
    });
    // A launch whose copy was made says nothing.
    rmSync(profile.backupsDir);
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      await new Promise((resolve) => setTimeout(resolve, 500));
      checkEqual(await launchCard(app), null, 'the card after a launch whose copy was made');
    });
  } finally {
    profile.remove();
  }
});

test('hostile data: a full disk at launch reaches the error screen in words naming the data folder', async (ctx) => {
  const profile = makeProfile('full-disk');
  mkdirSync(profile.dataHome, { recursive: true });
  try {
    execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=2m', 'tmpfs', profile.dataHome], { stdio: 'ignore' });
  } catch {
    console.log('     (skipped: a small disk cannot be mounted here; mounting needs root)');
    profile.remove();
    return;
  }
  try {
    mkdirSync(profile.dataDir, { recursive: true, mode: 0o700 });
    // Fill the disk: the database cannot be created, nor WebKit's storage beside it.
    try {
      execFileSync('dd', ['if=/dev/zero', `of=${join(profile.dataHome, 'filler')}`, 'bs=64k'], { stdio: 'ignore' });
    } catch {
      // dd stops with an error once the disk is full, which is the point
    }
    await withApp(ctx, profile, async (app) => {
      checkEqual(
        await openingFailure(app),
        `The disk is full, so Tallowmere cannot open or save its data in ${profile.dataDir}. Free some space on that disk, then try again.`,
        'the opening screen',
      );
    });
  } finally {
    execFileSync('umount', ['-l', profile.dataHome]);
    profile.remove();
  }
});
