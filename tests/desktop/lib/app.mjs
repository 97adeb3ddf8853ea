// Launches the real shell under WebDriver with a throw-away home and observes it from outside:
// the page (scripts, bridge calls), the X window, the files it writes.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { WebDriverSession } from './webdriver.mjs';

export const repoRoot = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const binaryPath = process.env.TALLOWMERE_BINARY ?? join(repoRoot, 'build/tallowmere');
export const artifactsDir = process.env.TALLOWMERE_ARTIFACTS ?? join(repoRoot, 'build/artifacts');
export const APP_ID = 'com.tallowmerelabs.tallowmere';

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/** Polls `probe` until it returns a truthy value (returned) or the time is up (throws). */
export async function waitFor(probe, { timeout = 15000, interval = 100, what = 'condition' } = {}) {
  const end = Date.now() + timeout;
  let last;
  for (;;) {
    try {
      const value = await probe();
      if (value) return value;
    } catch (error) {
      last = error;
    }
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}${last ? `: ${last.message}` : ''}`);
    await sleep(interval);
  }
}

const liveProfiles = new Set();

/** Removes every profile not yet removed (the runner calls this at the end). */
export function removeProfiles() {
  for (const profile of [...liveProfiles]) profile.remove();
}

/** A throw-away user: its own home, XDG folders, Downloads and print folder. */
export function makeProfile(label = 'profile') {
  const root = mkdtempSync(join(tmpdir(), `tallowmere-e2e-${label}-`));
  const profile = {
    root,
    home: join(root, 'home'),
    dataHome: join(root, 'data'),
    configHome: join(root, 'config'),
    saveDir: join(root, 'saved'),
    printDir: join(root, 'printed'),
  };
  for (const dir of [profile.home, profile.configHome, profile.saveDir, profile.printDir]) mkdirSync(dir, { recursive: true });
  profile.dataDir = join(profile.dataHome, APP_ID);
  profile.dbPath = join(profile.dataDir, 'tallowmere.db');
  profile.backupsDir = join(profile.dataDir, 'backups');
  profile.remove = () => {
    liveProfiles.delete(profile);
    rmSync(root, { recursive: true, force: true });
  };
  liveProfiles.add(profile);
  return profile;
}

/** The environment the shell runs in: the profile's folders, the test display, no session bus. */
export function appEnvironment(profile, display, extra = {}) {
  return {
    PATH: process.env.PATH,
    LANG: 'C.UTF-8',
    DISPLAY: display,
    HOME: profile.home,
    XDG_DATA_HOME: profile.dataHome,
    XDG_CONFIG_HOME: profile.configHome,
    XDG_CACHE_HOME: join(profile.root, 'cache'),
    XDG_RUNTIME_DIR: profile.root,
    // No session bus and no accessibility bridge: nothing is started that could outlive the app.
    DBUS_SESSION_BUS_ADDRESS: `unix:path=${join(profile.root, 'no-bus')}`,
    NO_AT_BRIDGE: '1',
    TALLOWMERE_TEST_SAVE_DIR: profile.saveDir,
    TALLOWMERE_TEST_PRINT_DIR: profile.printDir,
    TALLOWMERE_STARTUP_TRACE: '1',
    ...extra,
  };
}

function x11(display, command, args) {
  return execFileSync(command, args, { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' });
}

/** Reads a database file with the Node SQLite binding the interface's tests use. */
export function openDatabase(file) {
  const require = createRequire(join(repoRoot, 'interface/package.json'));
  const Database = require('better-sqlite3');
  return new Database(file, { readonly: true, fileMustExist: true });
}

/** The running shell. */
export class App {
  constructor(session, profile, display) {
    this.session = session;
    this.profile = profile;
    this.display = display;
  }

  /** Launches build/tallowmere for `profile` on `display` and waits for the page to load. */
  static async launch({ profile, display, env = {} }) {
    const session = await WebDriverSession.start({
      binary: binaryPath,
      env: appEnvironment(profile, display, env),
    });
    const app = new App(session, profile, display);
    await waitFor(async () => (await session.execute('return document.readyState')) === 'complete', {
      what: 'the page to load',
    });
    return app;
  }

  /** Runs a function body in the page (arguments as `arguments[i]`); promises are awaited. */
  evaluate(body, ...args) {
    return this.session.execute(body, args);
  }

  /** Calls the command bridge from the page; resolves {value} or {error} with the shell's text. */
  bridge(command, args = {}) {
    return this.evaluate(
      `const [command, args] = arguments;
       return window.webkit.messageHandlers.tallowmere
         .postMessage({ key: window.__TALLOWMERE_KEY__, command, args })
         .then((reply) => ({ value: JSON.parse(reply.json) }), (error) => ({ error: error.message }));`,
      command,
      args,
    );
  }

  /** The standard output and error of the driver and the shell so far. */
  get output() {
    return this.session.log.text;
  }

  /** Mapped X windows whose title matches `pattern` (default: exactly "Tallowmere"), largest first. */
  windows(pattern = '^Tallowmere$') {
    let found = '';
    try {
      found = x11(this.display, 'xdotool', ['search', '--onlyvisible', '--name', pattern]);
    } catch {
      // xdotool exits non-zero when nothing matches
    }
    const ids = found.split('\n').filter(Boolean);
    return ids
      .map((id) => ({ id, ...this.geometry(id) }))
      .sort((a, b) => b.width * b.height - a.width * a.height);
  }

  /** The inner size of an X window. */
  geometry(id) {
    const info = x11(this.display, 'xwininfo', ['-id', id]);
    const number = (name) => Number(info.match(new RegExp(`${name}:\\s+(-?\\d+)`))[1]);
    return { width: number('Width'), height: number('Height') };
  }

  /** The main window's X id. */
  async mainWindow() {
    return waitFor(() => this.windows()[0]?.id, { what: 'the Tallowmere window' });
  }

  /** Asks the window manager-less X server to resize the main window. */
  async resize(width, height) {
    x11(this.display, 'xdotool', ['windowsize', await this.mainWindow(), String(width), String(height)]);
  }

  /** Focuses an X window and types keys into it (xdotool key names: Return, Escape, …). */
  async press(windowId, ...keys) {
    x11(this.display, 'xdotool', ['windowfocus', '--sync', windowId]);
    x11(this.display, 'xdotool', ['key', '--clearmodifiers', ...keys]);
  }

  /** Saves a picture of the whole window (as X draws it) under the artifacts folder. */
  async screenshot(name) {
    mkdirSync(artifactsDir, { recursive: true });
    const file = join(artifactsDir, name);
    x11(this.display, 'import', ['-window', await this.mainWindow(), file]);
    return file;
  }

  /** Closes the window like the user does and waits for the process to end. */
  async close() {
    if (this.closed) return;
    this.closed = true;
    const pid = this.shellPid();
    try {
      await this.session.closeWindow();
    } catch {
      // the session ends with the window; the driver may answer with an error
    }
    if (pid) await waitFor(() => !existsSync(`/proc/${pid}`), { what: 'the shell to exit' });
    await this.session.quit();
  }

  /** The shell's process id (a child of the driver). */
  shellPid() {
    return childrenOf(this.session.driver.pid).find((pid) => readFileSync(`/proc/${pid}/comm`, 'utf8').trim() === 'tallowmere');
  }
}

/** Direct child process ids of `pid`. */
export function childrenOf(pid) {
  const found = [];
  let tasks = [];
  try {
    tasks = readdirSync(`/proc/${pid}/task`);
  } catch {
    return found;
  }
  for (const task of tasks) {
    try {
      found.push(...readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean).map(Number));
    } catch {
      // the task ended
    }
  }
  return found;
}

/** Writes a small file, creating its folder. */
export function writeFile(file, text) {
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, text);
}
