// End-to-end test of the Settings page in the real shell: the JSON backup leaves through the
// download path, and comes back through the file chooser and the native yes/no question.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { App, makeProfile, waitFor } from './lib/app.mjs';
import { checkEqual, test } from './lib/harness.mjs';
import { clickByText } from './page.mjs';

const NAME_FIELD = 'label.field:first-of-type input[type="text"]';

function nameShown(app) {
  return app.evaluate(`return document.querySelector(arguments[0])?.value ?? null`, NAME_FIELD);
}

/** Answers the native question with its default button, Yes. */
async function answerYes(app) {
  const question = await waitFor(() => {
    const windows = app.windows();
    return windows.length > 1 && windows[windows.length - 1].id;
  }, { what: 'the yes/no question' });
  const env = { ...process.env, DISPLAY: app.display };
  execFileSync('xdotool', ['windowfocus', '--sync', question], { env });
  execFileSync('xdotool', ['key', 'Return'], { env });
  await waitFor(() => app.windows().length === 1, { what: 'the question to close' });
}

test('the JSON backup saved from Settings imports back after a reset', async ({ display }) => {
  const profile = makeProfile('settings');
  const app = await App.launch({ profile, display });
  try {
    await waitFor(() => clickByText(app, '[role="tab"]', 'Settings'), { what: 'the Settings tab', timeout: 20000 });
    await app.evaluate(
      `const input = document.querySelector(arguments[0]);
       input.value = 'Desk Check';
       input.dispatchEvent(new Event('input', { bubbles: true }));
       return true;`,
      NAME_FIELD,
    );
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
      async () => (await app.evaluate(`return document.querySelector('[role="status"]')?.textContent ?? ''`)) ===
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
