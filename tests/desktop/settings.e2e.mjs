// End-to-end tests of the Settings page in the real shell: the JSON backup leaves through the
// download path and comes back through the file chooser and the native yes/no question, whose
// default answer to a destructive question is No.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { App, makeProfile, waitFor } from './lib/app.mjs';
import { checkEqual, test } from './lib/harness.mjs';
import { clickByText, openTab, readDatabase } from './page.mjs';

const NAME_FIELD = 'label.field:first-of-type input[type="text"]';

function nameShown(app) {
  return app.evaluate(`return document.querySelector(arguments[0])?.value ?? null`, NAME_FIELD);
}

/** Types keys into the native question once it is up, and waits for it to close. */
async function answerWith(app, ...keys) {
  const question = await waitFor(() => {
    const windows = app.windows();
    return windows.length > 1 && windows[windows.length - 1].id;
  }, { what: 'the yes/no question' });
  const env = { ...process.env, DISPLAY: app.display };
  execFileSync('xdotool', ['windowfocus', '--sync', question], { env });
  execFileSync('xdotool', ['key', ...keys], { env });
  await waitFor(() => app.windows().length === 1, { what: 'the question to close' });
}

/** Answers Yes: the focus starts on the default No, and Tab moves it to Yes. */
const answerYes = (app) => answerWith(app, 'Tab', 'space');

async function typeName(app, name) {
  await app.evaluate(
    `const input = document.querySelector(arguments[0]);
     input.value = arguments[1];
     input.dispatchEvent(new Event('input', { bubbles: true }));
     return true;`,
    NAME_FIELD,
    name,
  );
}

test('the JSON backup saved from Settings imports back after a reset', async ({ display }) => {
  const profile = makeProfile('settings');
  const app = await App.launch({ profile, display });
  try {
    await openTab(app, 'Settings');
    await typeName(app, 'Desk Check');
    await clickByText(app, 'button', 'Export backup (JSON)');
    const saved = join(profile.saveDir, 'Tallowmere_Backup.json');
    await waitFor(() => existsSync(saved) && JSON.parse(readFileSync(saved, 'utf8')).profile.name === 'Desk Check', {
      what: 'the saved backup',
    });

    await clickByText(app, 'button', 'Reset everything');
    await answerYes(app);
    await waitFor(async () => (await nameShown(app)) === '', { what: 'the reset' });

    const chooser = await app.session.command('POST', '/element', {
      using: 'css selector',
      value: '[data-testid="backup-chooser"]',
    });
    await app.session.command('POST', `/element/${Object.values(chooser)[0]}/value`, { text: saved });
    await answerYes(app);
    await waitFor(
      async () => (await app.evaluate(`return document.querySelector('[role="status"] .status-text')?.textContent ?? ''`)) ===
        'Imported successfully.',
      { what: 'the import' },
    );
    checkEqual(await nameShown(app), 'Desk Check', 'the restored name');
  } catch (error) {
    error.message += `\n--- shell output ---\n${app.output.trim()}`;
    throw error;
  } finally {
    await app.close().catch(() => app.session.quit());
    profile.remove();
  }
});

test('Enter on the erase question answers No and keeps the data', async ({ display }) => {
  const profile = makeProfile('settings-erase');
  const app = await App.launch({ profile, display });
  try {
    await openTab(app, 'Settings');
    await typeName(app, 'Keep Me');
    await clickByText(app, 'button', 'Reset everything');
    await answerWith(app, 'Return');
    // Give a wrong answer time to show: the reset would clear the field within a moment.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    checkEqual(await nameShown(app), 'Keep Me', 'the name after Enter on the erase question');
    checkEqual(await app.evaluate(`return document.querySelector('[role="status"]')?.textContent ?? ''`), '', 'no status');
  } catch (error) {
    error.message += `\n--- shell output ---\n${app.output.trim()}`;
    throw error;
  } finally {
    await app.close().catch(() => app.session.quit());
  }
  try {
    const doc = readDatabase(profile, (db) => JSON.parse(db.prepare('SELECT json FROM plan_doc').get().json));
    checkEqual(doc.profile.name, 'Keep Me', 'the name in the database file');
  } finally {
    profile.remove();
  }
});
