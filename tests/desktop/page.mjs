// What the interface cases share: one launch per body, reading the Overview, clicking by text,
// and reading the database file once the app has closed.
import { execFileSync } from 'node:child_process';
import { existsSync, statSync } from 'node:fs';
import { App, openDatabase, waitFor } from './lib/app.mjs';

/** Launches the app for `profile`, runs `body`, and closes it unless the body already did. */
export async function withApp({ display }, profile, body, env) {
  const app = await App.launch({ profile, display, env });
  try {
    return await body(app);
  } catch (error) {
    error.message += `\n--- shell output ---\n${app.output.trim()}`;
    throw error;
  } finally {
    await app.close().catch(() => app.session.quit());
  }
}

/** The schema version a launch of this build migrates a data file to. */
export const SCHEMA_VERSION = 9;

/**
 * Resolves once the interface has opened its database through the bridge and migrated it: the
 * connection's foreign keys are on from the first statement, but the tables exist only once the
 * last migration has recorded its version.
 */
export function databaseOpened(app) {
  const pragma = async (name) => (await app.bridge('sql_select', {
    db: 'sqlite:tallowmere.db', sql: `PRAGMA ${name}`, values: [],
  })).value?.[0]?.[name];
  return waitFor(async () => existsSync(app.profile.dbPath) && await pragma('foreign_keys') === 1
    && await pragma('user_version') === SCHEMA_VERSION, { what: 'the interface to open its database', timeout: 20000 });
}

/** Waits for the Overview drawn from loaded data; resolves with what it shows. */
export function overviewShown(app) {
  return waitFor(() => readOverview(app), { what: 'the Overview with loaded data', timeout: 20000 });
}

/** The Overview's heading, fresh-start card title and tiles by caption, or null when not drawn. */
export function readOverview(app) {
  return app.evaluate(`
    const tiles = [...document.querySelectorAll('.tiles .tile')];
    if (tiles.length === 0) return null;
    const text = (root, selector) => root.querySelector(selector)?.textContent ?? null;
    return {
      heading: text(document, 'h1.page-head'),
      freshStart: [...document.querySelectorAll('.card .bold')].some((e) => e.textContent === 'Starting fresh?'),
      tiles: Object.fromEntries(tiles.map((t) => [text(t, '.cap'), { value: text(t, '.val'), sub: text(t, '.sub') }])),
    };`);
}

/**
 * Clicks the first enabled element matching `selector` whose text is exactly `text`; false when
 * none. A disabled button (a review still loading) does not count, so `waitFor` tries again.
 */
export function clickByText(app, selector, text) {
  return app.evaluate(
    `const [selector, text] = arguments;
     const target = [...document.querySelectorAll(selector)].find((e) => e.textContent.trim() === text && !e.disabled);
     if (!target) return false;
     target.click();
     return true;`,
    selector,
    text,
  );
}

/**
 * Chooses the tab labelled `name` and waits for its page: every page but the Overview is fetched
 * after the first screen, so a tab chosen early draws its page a moment later.
 */
export async function openTab(app, name) {
  await waitFor(() => clickByText(app, '[role="tab"]', name), { what: `the ${name} tab`, timeout: 20000 });
  await waitFor(() => app.evaluate(`return [...(document.querySelector('[role="tabpanel"]')?.children ?? [])]
    .some((child) => !child.matches('h1.sr-only'))`), { what: `the ${name} page`, timeout: 20000 });
}

/** Clicks the button labelled `text` the way a pointer does (WebDriver element click). */
export async function pressButton(app, text) {
  const found = await app.session.command('POST', '/element', {
    using: 'xpath',
    value: `//button[normalize-space(.)=${JSON.stringify(text)}]`,
  });
  await app.session.command('POST', `/element/${Object.values(found)[0]}/click`, {});
}

/** Sets the field captioned `caption` as a user's typing or choosing does (a choice by its text or its value). */
export function setField(app, caption, value) {
  return app.evaluate(
    `const [caption, value] = arguments;
     const label = [...document.querySelectorAll('label')].find((l) => l.querySelector('span')?.textContent === caption);
     const control = label?.querySelector('input, select');
     if (!control) return false;
     if (control.tagName === 'SELECT') {
       const option = [...control.options].find((o) => o.textContent === value || o.value === value);
       if (!option) return false;
       control.value = option.value;
       control.dispatchEvent(new Event('change', { bubbles: true }));
     } else {
       control.value = value;
       control.dispatchEvent(new Event('input', { bubbles: true }));
     }
     return true;`,
    caption,
    value,
  );
}

/** Runs `read` on the profile's database file opened read-only, and closes it again. */
export function readDatabase(profile, read) {
  const db = openDatabase(profile.dbPath);
  try {
    return read(db);
  } finally {
    db.close();
  }
}

/** Today's UTC date, the day the launch snapshot is keyed on. */
export function utcToday() {
  return new Date().toISOString().slice(0, 10);
}

// xdotool can only destroy or kill a window; a window manager asks politely with WM_DELETE_WINDOW,
// which GTK turns into the delete-event a click on the title bar's close button gives.
const SEND_DELETE_WINDOW = `
import ctypes, sys
x = ctypes.CDLL('libX11.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                ('format', ctypes.c_int), ('data', ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [('xclient', ClientMessage), ('pad', ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1])
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = window
event.xclient.message_type = x.XInternAtom(display, b'WM_PROTOCOLS', 0)
event.xclient.format = 32
event.xclient.data[0] = x.XInternAtom(display, b'WM_DELETE_WINDOW', 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
`;

/** Closes the main window as a window manager does for its close button; waits for the shell to exit. */
export async function closeFromWindowManager(app) {
  const pid = app.shellPid();
  execFileSync('python3', ['-c', SEND_DELETE_WINDOW, await app.mainWindow()], {
    env: { ...process.env, DISPLAY: app.display },
  });
  await waitFor(() => !existsSync(`/proc/${pid}`), { what: 'the shell to exit' });
}

/**
 * Drops files ([name, text] pairs) on the first element matching `selector`, as a user dragging them
 * from the file manager does; resolves with whether the page took the drag-over and the drop.
 */
export function dropFiles(app, selector, files) {
  return app.evaluate(
    `const [selector, files] = arguments;
     const transfer = new DataTransfer();
     for (const [name, text] of files) transfer.items.add(new File([text], name, { type: 'text/csv' }));
     const target = document.querySelector(selector);
     const over = new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true });
     target.dispatchEvent(over);
     const drop = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
     target.dispatchEvent(drop);
     return [over.defaultPrevented, drop.defaultPrevented];`,
    selector,
    files,
  );
}

/** Drops one statement file on the import card. */
export function dropStatement(app, name, text) {
  return dropFiles(app, '.import-drop .card', [[name, text]]);
}

/**
 * Answers the native yes/no question Yes: the focus starts on the default No, and Tab moves it to
 * Yes. Waits for the question to open and to close.
 */
export async function answerYes(app, { timeout = 60000 } = {}) {
  const question = await waitFor(() => {
    const windows = app.windows();
    return windows.length > 1 && windows[windows.length - 1].id;
  }, { what: 'the yes/no question', timeout });
  const env = { ...process.env, DISPLAY: app.display };
  execFileSync('xdotool', ['windowfocus', '--sync', question], { env });
  execFileSync('xdotool', ['key', 'Tab', 'space'], { env });
  await waitFor(() => app.windows().length === 1, { what: 'the question to close' });
}

/** Resolves with the size of `file` once it exists and two looks 50 ms apart find the same size. */
export async function savedInFull(file, { timeout = 600_000, what = 'the saved file' } = {}) {
  let size = -1;
  await waitFor(() => {
    if (!existsSync(file)) return false;
    const now = statSync(file).size;
    const settled = now > 0 && now === size;
    size = now;
    return settled;
  }, { timeout, interval: 50, what });
  return size;
}
