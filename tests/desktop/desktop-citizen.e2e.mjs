// The shell as a desktop program: one window per data folder (through the session bus, or the
// data folder's lock where there is none), its icon and window class, and its size and place
// remembered between launches.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { APP_ID, appEnvironment, artifactsDir, binaryPath, makeProfile, repoRoot, waitFor, writeFile } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { databaseOpened, withApp } from './page.mjs';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function x11(display, command, args) {
  return execFileSync(command, args, { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' });
}

/** Outer position and inner size of an X window, as xwininfo reports them. */
function placeOf(display, id) {
  const info = x11(display, 'xwininfo', ['-id', id]);
  const number = (name) => Number(info.match(new RegExp(`${name}:\\s+(-?\\d+)`))[1]);
  return { x: number('Absolute upper-left X'), y: number('Absolute upper-left Y'), width: number('Width'), height: number('Height') };
}

/** Starts the program a second time, outside WebDriver; resolves when it has exited. */
function secondStart(profile, display, env = {}) {
  const child = spawn(binaryPath, [], { env: appEnvironment(profile, display, env), stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  child.stdout.on('data', (chunk) => (output += chunk));
  child.stderr.on('data', (chunk) => (output += chunk));
  const exited = new Promise((done) => child.on('exit', (code) => done(code)));
  return { child, exited, output: () => output };
}

// A session bus that starts no services of its own (no accessibility bus that could outlive the test).
const BUS_CONFIG = `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
`;

/** A private session bus for one test; resolves with its address and a stop function. */
function startBus(profile) {
  const config = join(profile.root, 'bus.conf');
  writeFileSync(config, BUS_CONFIG);
  return new Promise((resolve, reject) => {
    const daemon = spawn('dbus-daemon', [`--config-file=${config}`, '--nofork', '--print-address=1'], {
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    let text = '';
    daemon.on('error', reject);
    daemon.stdout.on('data', (chunk) => {
      text += chunk;
      if (!text.includes('\n')) return;
      resolve({ address: text.trim(), stop: () => daemon.kill('SIGTERM') });
    });
  });
}

/**
 * What a start that went on would have left: the launch backup of the database (taken before
 * anything opens it) and the backup folder it goes in.
 */
function backupsMade(profile) {
  return existsSync(profile.backupsDir) ? readdirSync(profile.backupsDir) : [];
}


test('without a session bus a second start says "Tallowmere is already open." and leaves; a crash leaves no lock behind', async (ctx) => {
  const profile = makeProfile('single-lock');
  try {
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      const second = secondStart(profile, ctx.display);
      // The message box has the product's title and is far smaller than the main window.
      const box = await waitFor(() => app.windows().find((w) => w.width < 900)?.id, { what: 'the message box' });
      check(x11(ctx.display, 'xwininfo', ['-id', box, '-tree']).length > 0, 'the box is a window');
      await app.press(box, 'Return');
      checkEqual(await second.exited, 0, 'exit status of the second start');
      check(second.output().includes('Tallowmere is already open.\n'), `its output:\n${second.output()}`);
      checkEqual(backupsMade(profile), [], 'backups after the second start (it never reached the database)');
      checkEqual(app.windows().length, 1, 'windows still open');

      // A crash: the lock goes with the process, the lock file stays and must not block.
      const pid = app.shellPid();
      process.kill(pid, 'SIGKILL');
      await waitFor(() => !existsSync(`/proc/${pid}`), { what: 'the shell to die' });
      app.closed = true;
      await app.session.quit();
    });
    check(existsSync(join(profile.dataDir, 'instance.lock')), 'the lock file was left behind');
    await withApp(ctx, profile, async (app) => {
      await waitFor(() => app.windows().length === 1, { what: 'the window after a crash' });
      const opened = await app.bridge('sql_load', { db: 'sqlite:tallowmere.db' });
      checkEqual(opened, { value: 'sqlite:tallowmere.db' }, 'the database opens after a crash');
    });
  } finally {
    profile.remove();
  }
});

test('with a session bus a second start brings the open window forward and exits 0', async (ctx) => {
  const profile = makeProfile('single-bus');
  const bus = await startBus(profile);
  try {
    const env = { DBUS_SESSION_BUS_ADDRESS: bus.address };
    await withApp(ctx, profile, async (app) => {
      await databaseOpened(app);
      const main = await app.mainWindow();
      x11(ctx.display, 'xdotool', ['windowunmap', '--sync', main]);
      checkEqual(app.windows().length, 0, 'visible windows once hidden');

      const second = secondStart(profile, ctx.display, env);
      checkEqual(await second.exited, 0, 'exit status of the second start');
      check(!second.output().includes('already open'), `its output:\n${second.output()}`);
      await waitFor(() => app.windows().some((w) => w.id === main), { what: 'the first window to come back to the front' });
      checkEqual(app.windows().length, 1, 'one window');
      checkEqual(backupsMade(profile), [], 'backups after the second start (it never reached the database)');
    }, env);
  } finally {
    bus.stop();
    profile.remove();
  }
});

test('the window carries our icon and the class the launcher entry names', async (ctx) => {
  const profile = makeProfile('icon');
  try {
    await withApp(ctx, profile, async (app) => {
      const main = await app.mainWindow();
      const entry = readFileSync(join(repoRoot, `packaging/${APP_ID}.desktop`), 'utf8');
      const wmClass = entry.match(/^StartupWMClass=(.*)$/m)[1];
      const classes = x11(ctx.display, 'xprop', ['-id', main, 'WM_CLASS']);
      check(classes.includes(`"${wmClass}"`), `WM_CLASS ${classes.trim()} against StartupWMClass=${wmClass}`);
      // _NET_WM_ICON holds width, height and the pixels for each size offered, one after another.
      const raw = x11(ctx.display, 'xprop', ['-id', main, '-notype', '32c', '_NET_WM_ICON']);
      const numbers = raw.slice(raw.indexOf('=') + 1).split(',').map((n) => Number(n.trim()));
      const sizes = [];
      for (let at = 0; at + 1 < numbers.length; at += 2 + numbers[at] * numbers[at + 1]) sizes.push(`${numbers[at]}x${numbers[at + 1]}`);
      checkEqual(sizes, ['48x48', '128x128', '256x256'], 'icon sizes the window offers');

      // As a user sees it: a window manager draws the icon in the title bar (the picture for the
      // closing note); the manager goes again before the window closes.
      const manager = spawn('openbox', [], { env: { ...process.env, DISPLAY: ctx.display }, stdio: 'ignore' });
      try {
        await sleep(1500);
        mkdirSync(artifactsDir, { recursive: true });
        const shot = join(artifactsDir, 'desktop-window-with-icon.png');
        x11(ctx.display, 'import', ['-window', 'root', '-crop', '1300x900+0+0', shot]);
        check(statSync(shot).size > 10000, 'the screenshot holds a picture');
      } finally {
        const gone = new Promise((done) => manager.once('exit', done));
        manager.kill('SIGTERM');
        await gone;
      }
    });
  } finally {
    profile.remove();
  }
});

test('the window reopens at the size and place it was closed at, within the screen and never below the minimum', async (ctx) => {
  const profile = makeProfile('geometry');
  const stateFile = join(profile.home, '.local/state', APP_ID, 'window.json');
  try {
    await withApp(ctx, profile, async (app) => {
      const main = await app.mainWindow();
      x11(ctx.display, 'xdotool', ['windowsize', '--sync', main, '1000', '700']);
      x11(ctx.display, 'xdotool', ['windowmove', '--sync', main, '60', '40']);
      await sleep(500);
    });
    checkEqual(JSON.parse(readFileSync(stateFile, 'utf8')), { height: 700, width: 1000, x: 60, y: 40 }, 'the remembered place');
    await withApp(ctx, profile, async (app) => {
      checkEqual(placeOf(ctx.display, await app.mainWindow()), { x: 60, y: 40, width: 1000, height: 700 }, 'the window reopened');
    });

    // A remembered place off the screen (1600 × 1000 here) and below the minimum size.
    writeFile(stateFile, JSON.stringify({ x: 5000, y: 4000, width: 300, height: 200 }));
    await withApp(ctx, profile, async (app) => {
      const place = placeOf(ctx.display, await app.mainWindow());
      checkEqual([place.width, place.height], [900, 560], 'size grown to the minimum');
      check(place.x >= 0 && place.y >= 0 && place.x + place.width <= 1600 && place.y + place.height <= 1000,
        `the window lies on the screen: ${JSON.stringify(place)}`);
    });
  } finally {
    profile.remove();
  }
});
