// End-to-end tests of the real shell: window, page, bridge, database, backup, close.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync, writeFileSync, chmodSync } from 'node:fs';
import { join } from 'node:path';
import { binaryPath, childrenOf, makeProfile, openDatabase, waitFor, writeFile } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { databaseOpened, withApp } from './page.mjs';

test('without a display it says so and exits non-zero; --version needs none', ({}) => {
  const env = { PATH: process.env.PATH, HOME: '/nonexistent' };
  const bare = spawnSync(binaryPath, [], { env, encoding: 'utf8', timeout: 10000 });
  check(bare.status === 1, `exit status ${bare.status}`);
  check(bare.stderr.includes('cannot open a display'), `stderr: ${bare.stderr}`);
  const version = spawnSync(binaryPath, ['--version'], { env, encoding: 'utf8', timeout: 10000 });
  checkEqual([version.status, version.stdout], [0, '1.2.0\n'], '--version');
});

test('first launch: the window opens at 1200 × 760 titled Tallowmere and the interface opens its database', async (ctx) => {
  const profile = makeProfile('first');
  ctx.firstProfile = profile;
  await withApp(ctx, profile, async (app) => {
    checkEqual(await app.session.title(), 'Tallowmere', 'page title');
    checkEqual(await app.session.url(), 'tallowmere://app/', 'page address');
    const [main] = await waitFor(() => app.windows().length && app.windows(), { what: 'the window' });
    checkEqual([main.width, main.height], [1200, 760], 'window size');

    await databaseOpened(app);
    checkEqual((statSync(profile.dataDir).mode & 0o777).toString(8), '700', 'data directory mode');
    const pragmas = await app.bridge('sql_select', {
      db: 'sqlite:tallowmere.db', sql: 'PRAGMA busy_timeout', values: [],
    });
    checkEqual(pragmas.value, [{ timeout: 5000 }], 'ShellDb.open set the lock wait');
    const journal = await app.bridge('sql_select', { db: 'sqlite:tallowmere.db', sql: 'PRAGMA journal_mode', values: [] });
    checkEqual(journal.value, [{ journal_mode: 'wal' }], 'journal mode');
    checkEqual(await app.bridge('data_location'), { value: { backupDir: profile.backupsDir, dataDir: profile.dataDir } },
      'the data folder the error screen names');
    check(!existsSync(profile.backupsDir), 'the first launch makes no backup folder');
    check(!app.output.includes('startup backup skipped'), app.output);
    checkEqual(await app.bridge('launch_backup_status'), { value: { error: '', failed: false } }, 'launch_backup_status');

    await app.evaluate(`localStorage.setItem('e2e_probe', 'kept'); return true`);

    await sleep(500); // let the first frame settle before the picture
    const shot = await app.screenshot('desktop-first-launch.png');
    check(statSync(shot).size > 10000, 'the screenshot holds a picture');
  });
});

test('a second launch leaves one complete backup and keeps local storage', async (ctx) => {
  const profile = ctx.firstProfile ?? makeProfile('second');
  if (!ctx.firstProfile) await withApp(ctx, profile, databaseOpened);
  await withApp(ctx, profile, async (app) => {
    await databaseOpened(app);
    if (ctx.firstProfile) {
      checkEqual(await app.evaluate(`return localStorage.getItem('e2e_probe')`), 'kept', 'local storage across launches');
    }
    // WebKit's own storage lives in our data directory, not in per-program folders elsewhere.
    const elsewhere = [profile.dataHome, join(profile.root, 'cache'), join(profile.home, '.local/share')]
      .flatMap((dir) => (existsSync(dir) ? readdirSync(dir) : []))
      .filter((name) => /webkit|tallowmere/i.test(name) && name !== 'com.tallowmerelabs.tallowmere');
    checkEqual(elsewhere, [], 'WebKit folders outside the data directory');
    check(existsSync(join(profile.dataDir, 'webview')), 'WebKit storage in the data directory');
    const backups = readdirSync(profile.backupsDir);
    check(backups.length === 1 && /^tallowmere-\d{10}\.db$/.test(backups[0]), `backups: ${backups}`);
    const copy = openDatabase(join(profile.backupsDir, backups[0]));
    try {
      checkEqual(copy.pragma('integrity_check', { simple: true }), 'ok', 'backup integrity');
      const original = openDatabase(profile.dbPath);
      try {
        checkEqual(copy.pragma('user_version', { simple: true }), original.pragma('user_version', { simple: true }), 'backup schema version');
      } finally {
        original.close();
      }
    } finally {
      copy.close();
    }
  });
});

test('a backup that cannot be made is reported on standard error and the app opens normally', async (ctx) => {
  const profile = makeProfile('backup-blocked');
  try {
    await withApp(ctx, profile, databaseOpened);
    writeFileSync(profile.backupsDir, 'a file where the backup folder belongs');
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      const line = app.output.split('\n').find((l) => l.startsWith('startup backup skipped: '));
      check(line && line.length > 'startup backup skipped: '.length, `standard error:\n${app.output}`);
      // The page learns of it too, in the same words.
      checkEqual(await app.bridge('launch_backup_status'),
        { value: { error: line.slice('startup backup skipped: '.length), failed: true } }, 'launch_backup_status');
      // The copy is taken (or given up) before the page's first call is served.
      check(app.output.indexOf('startup: launch backup done') < app.output.indexOf('startup: first bridge call'), app.output);
    });
  } finally {
    profile.remove();
  }
});

test('the bridge refuses calls without the key, serves missing files as 500 and keeps other origins out', async (ctx) => {
  const profile = makeProfile('guard');
  try {
    await withApp(ctx, profile, async (app) => {
      const refused = await app.evaluate(`return window.webkit.messageHandlers.tallowmere
        .postMessage({ key: 'guess', command: 'app_version', args: {} }).then(() => 'answered', (e) => e.message)`);
      check(refused.startsWith('refused'), refused);
      checkEqual(await app.bridge('app_version'), { value: '1.2.0' }, 'version');
      checkEqual(await app.bridge('sql_select', { db: 'sqlite:nothing.db', sql: 'SELECT 1', values: [] }),
        { error: 'database sqlite:nothing.db not loaded' }, 'unloaded database');
      checkEqual(await app.bridge('open_url', { url: `https://tallowmere.app/?${'a'.repeat(8200)}` }),
        { error: 'refused to open an address of 8224 characters: at most 8192 are allowed' }, 'URL opener length cap');
      checkEqual(await app.bridge('open_url', { url: 'file:///etc/passwd' }),
        { error: 'refused to open file:///etc/passwd: only http, https, mailto and tel addresses can be opened' }, 'URL opener');

      const missing = await app.evaluate(`return fetch('/assets/index-00000000.js')
        .then(async (r) => [r.status, await r.text()])`);
      checkEqual(missing, [500, 'asset not found: /assets/index-00000000.js'], 'missing asset');
      const page = await app.evaluate(`return fetch('/').then((r) => r.headers.get('content-type'))`);
      check(page.startsWith('text/html'), page);
      const script = await app.evaluate(`const src = document.querySelector('script[type=module]').src;
        return fetch(src).then((r) => r.headers.get('content-type'))`);
      check(script.startsWith('text/javascript'), script);

      // Nothing but our own pages ever shows in the window: not another site, nor a page made of a
      // blob:, a data: address or about:blank (our own blob: becomes a download instead).
      for (const target of [
        `'https://example.com/'`,
        `URL.createObjectURL(new Blob(['<h1>not the app</h1>'], { type: 'text/html' }))`,
        `'data:text/html,<h1>not the app</h1>'`,
        `'about:blank'`,
      ]) {
        await app.evaluate(`location.href = ${target}; return true`);
        await sleep(1000);
        checkEqual(await app.session.url(), 'tallowmere://app/', `address after navigating to ${target}`);
        check(await app.evaluate('return window.__TALLOWMERE_SHELL__ === true'), `presence flag after ${target}`);
      }

      // The served page carries a policy that keeps everything on our own origin.
      const policy = await app.evaluate(`return fetch('/').then((r) => r.headers.get('content-security-policy'))`);
      check(/default-src 'self'/.test(policy) && /connect-src 'self'/.test(policy), `policy: ${policy}`);
      const blocked = await app.evaluate(`return new Promise((done) => {
        const seen = [];
        document.addEventListener('securitypolicyviolation', (e) => {
          seen.push(e.effectiveDirective);
          if (seen.length === 2) done(seen.sort());
        });
        fetch('http://127.0.0.1:9/leak').catch(() => {});
        const image = new Image(); image.src = 'http://127.0.0.1:9/pixel.png';
        setTimeout(() => done(seen.sort()), 3000);
      })`);
      checkEqual(blocked, ['connect-src', 'img-src'], 'requests to another origin blocked by the policy');
    });
  } finally {
    profile.remove();
  }
});

test('a page whose process dies is started again and opens its database, never left blank', async (ctx) => {
  const profile = makeProfile('page-crash');
  try {
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      const pageProcess = () => childrenOf(app.shellPid()).find((pid) => {
        try {
          return readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces');
        } catch {
          return false;
        }
      });
      const first = await waitFor(pageProcess, { what: 'the page process' });
      const readyLines = () => app.output.split('[tallowmere] ready').length - 1;
      await waitFor(() => readyLines() === 1, { what: 'the page to report it is ready' });
      process.kill(first, 'SIGKILL');
      await waitFor(() => app.output.includes('tallowmere: the page crashed; starting it again'), { what: 'the restart' });
      // The driver's session ends with the page it drove; the page's own console says it opened again.
      await waitFor(() => readyLines() === 2, { what: 'the restarted page to open its data', timeout: 20000 });
      check(pageProcess() !== first, 'a new page process');
      checkEqual(app.windows().length, 1, 'one window');
      const pid = app.shellPid();
      process.kill(pid, 'SIGTERM');
      await waitFor(() => !existsSync(`/proc/${pid}`), { what: 'the shell to close' });
      app.closed = true;
      await app.session.quit();
    }, { TALLOWMERE_CONSOLE_TO_STDOUT: '1' });
  } finally {
    profile.remove();
  }
});

test('the window cannot shrink below 900 × 560', async (ctx) => {
  const profile = makeProfile('resize');
  try {
    await withApp(ctx, profile, async (app) => {
      await app.resize(600, 400);
      await sleep(500);
      const [main] = app.windows();
      check(main.width >= 900 && main.height >= 560, `window is ${main.width} × ${main.height}`);
    });
  } finally {
    profile.remove();
  }
});

test('closing the window lets the page flush, then checkpoints the database', async (ctx) => {
  const profile = makeProfile('close');
  try {
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      await app.bridge('sql_execute', { db: 'sqlite:tallowmere.db', sql: 'CREATE TABLE close_probe (v TEXT)', values: [] });
      // A write that only happens when the shell asks the page to flush, and takes a while.
      await app.evaluate(`window.__tallowmereBeforeClose = () => new Promise((done) => setTimeout(() => {
        window.webkit.messageHandlers.tallowmere.postMessage({ key: window.__TALLOWMERE_KEY__, command: 'sql_execute',
          args: { db: 'sqlite:tallowmere.db', sql: 'INSERT INTO close_probe VALUES (?)', values: ['flushed'] } }).then(done, done);
      }, 300)); return true;`);
      await app.close();
      check(!existsSync(`${profile.dbPath}-wal`) || statSync(`${profile.dbPath}-wal`).size === 0, 'the log was checkpointed');
      const db = openDatabase(profile.dbPath);
      try {
        checkEqual(db.prepare('SELECT v FROM close_probe').all(), [{ v: 'flushed' }], 'flushed row');
      } finally {
        db.close();
      }
    });
  } finally {
    profile.remove();
  }
});

test('an offered download is saved under its name without replacing an existing file', async (ctx) => {
  const profile = makeProfile('download');
  try {
    writeFileSync(join(profile.saveDir, 'Tallowmere_Backup.json'), 'older');
    await withApp(ctx, profile, async (app) => {
      await app.evaluate(`const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob(['{"fresh":true}'], { type: 'application/json' }));
        link.download = 'Tallowmere_Backup.json';
        document.body.append(link); link.click(); link.remove(); return true;`);
      const saved = join(profile.saveDir, 'Tallowmere_Backup (1).json');
      await waitFor(() => existsSync(saved) && readFileSync(saved, 'utf8') === '{"fresh":true}', { what: 'the saved file' });
      checkEqual(readFileSync(join(profile.saveDir, 'Tallowmere_Backup.json'), 'utf8'), 'older', 'the existing file');
      checkEqual(await app.session.url(), 'tallowmere://app/', 'the page stays');
    });
  } finally {
    profile.remove();
  }
});

test('without the test folder a download asks where to save, pre-filled in Downloads, and a cancel keeps the old file', async (ctx) => {
  const profile = makeProfile('save-dialog');
  try {
    const downloads = join(profile.home, 'Fetched');
    writeFile(join(profile.configHome, 'user-dirs.dirs'), 'XDG_DOWNLOAD_DIR="$HOME/Fetched"\n');
    const offer = (text) => `const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([${JSON.stringify(text)}], { type: 'application/json' }));
      link.download = 'Tallowmere_Backup.json';
      document.body.append(link); link.click(); link.remove(); return true;`;
    const saveDialog = () => waitFor(() => app.windows('^Save File$')[0]?.id, { what: 'the save dialog' });
    let app;
    await withApp(ctx, profile, async (launched) => {
      app = launched;
      await app.evaluate(offer('first'));
      await app.press(await saveDialog(), 'Return');
      const saved = join(downloads, 'Tallowmere_Backup.json');
      await waitFor(() => existsSync(saved) && readFileSync(saved, 'utf8') === 'first', { what: 'the file saved in Downloads' });

      // Saving again under the same name asks before replacing; declining both leaves the file.
      await app.evaluate(offer('second'));
      await app.press(await saveDialog(), 'Return');
      await sleep(700);
      await app.press(await saveDialog(), 'Escape'); // the replace question
      await sleep(500);
      await app.press(await saveDialog(), 'Escape'); // the save dialog itself
      await waitFor(() => app.windows('^Save File$').length === 0, { what: 'the dialog to go' });
      await sleep(500);
      checkEqual(readFileSync(saved, 'utf8'), 'first', 'the file after a cancelled save');
      checkEqual(readdirSync(downloads), ['Tallowmere_Backup.json'], 'files in Downloads');
    }, { TALLOWMERE_TEST_SAVE_DIR: '' });
  } finally {
    profile.remove();
  }
});

test('the URL opener hands web addresses to the default browser', async (ctx) => {
  const profile = makeProfile('open-url');
  try {
    // A stand-in browser registered the freedesktop way: a .desktop file and a default for https.
    const opened = join(profile.root, 'opened.txt');
    const browser = join(profile.root, 'fake-browser.sh');
    writeFile(browser, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
    chmodSync(browser, 0o755);
    writeFile(join(profile.dataHome, 'applications/fake-browser.desktop'),
      `[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=${browser} %u\nMimeType=x-scheme-handler/https;\n`);
    writeFile(join(profile.configHome, 'mimeapps.list'), '[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\n');
    await withApp(ctx, profile, async (app) => {
      checkEqual(await app.bridge('open_url', { url: 'https://tallowmere.app' }), { value: null }, 'open_url');
      await waitFor(() => existsSync(opened) && readFileSync(opened, 'utf8') === 'https://tallowmere.app\n', { what: 'the browser to be called' });
    });
  } finally {
    profile.remove();
  }
});

test('the yes/no question is a modal dialog answering the chosen label, and No when closed', async (ctx) => {
  const profile = makeProfile('dialog');
  try {
    await withApp(ctx, profile, async (app) => {
      for (const [keys, buttons, expected, preferred] of [
        [['Return'], undefined, 'Yes'],
        [['Escape'], undefined, 'No'],
        [['Escape'], { ok: 'Delete', cancel: 'Keep' }, 'Keep'],
        // A destructive question defaults to No: Enter keeps the data, Escape too.
        [['Return'], 'YesNo', 'No', 'no'],
        [['Escape'], 'YesNo', 'No', 'no'],
        [['Return'], { ok: 'Erase', cancel: 'Keep' }, 'Keep', 'no'],
      ]) {
        const answer = app.bridge('dialog_ask', {
          message: 'Erase all Tallowmere data on this device?', title: 'Tallowmere', kind: 'info', buttons, default: preferred,
        });
        const dialog = await waitFor(() => app.windows().find((w) => w.width < 900)?.id, { what: 'the dialog' });
        await app.press(dialog, ...keys);
        checkEqual(await answer, { value: expected }, `answer after ${keys} with ${JSON.stringify(buttons)}, default ${preferred}`);
      }
    });
  } finally {
    profile.remove();
  }
});

// window.print() is not tested here: WebKit ignores it in a page controlled by automation.
// Launched without --automation, TALLOWMERE_TEST_PRINT_DIR makes the shell print to a PDF there.

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
