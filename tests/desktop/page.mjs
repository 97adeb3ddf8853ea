// What the interface cases share: one launch per body, reading the Overview, clicking by text,
// and reading the database file once the app has closed.
import { App, openDatabase, waitFor } from './lib/app.mjs';

/** Launches the app for `profile`, runs `body`, and always closes it (the page flushes first). */
export async function withApp({ display }, profile, body) {
  const app = await App.launch({ profile, display });
  try {
    return await body(app);
  } catch (error) {
    error.message += `\n--- shell output ---\n${app.output.trim()}`;
    throw error;
  } finally {
    await app.close().catch(() => app.session.quit());
  }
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

/** Clicks the first element matching `selector` whose text is exactly `text`; false when none. */
export function clickByText(app, selector, text) {
  return app.evaluate(
    `const [selector, text] = arguments;
     const target = [...document.querySelectorAll(selector)].find((e) => e.textContent.trim() === text);
     if (!target) return false;
     target.click();
     return true;`,
    selector,
    text,
  );
}

/** Clicks the button labelled `text` the way a pointer does (WebDriver element click). */
export async function pressButton(app, text) {
  const found = await app.session.command('POST', '/element', {
    using: 'xpath',
    value: `//button[normalize-space(.)=${JSON.stringify(text)}]`,
  });
  await app.session.command('POST', `/element/${Object.values(found)[0]}/click`, {});
}

/** Types `value` into the text field captioned `caption`, as one input event. */
export function typeInto(app, caption, value) {
  return app.evaluate(
    `const [caption, value] = arguments;
     const field = [...document.querySelectorAll('label.field')].find((l) => l.querySelector('span')?.textContent === caption);
     const input = field?.querySelector('input');
     if (!input) return false;
     input.value = value;
     input.dispatchEvent(new Event('input', { bubbles: true }));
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
