// The Retirement page in the real shell: the agency's address opens in the system's browser
// through the shell's URL opener, and the app's own page stays where it is.
import { chmodSync, existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { makeProfile, waitFor, writeFile } from './lib/app.mjs';
import { checkEqual, test } from './lib/harness.mjs';
import { clickByText, overviewShown, withApp } from './page.mjs';

test('retirement: the agency address opens in the default browser, not in the app', async (ctx) => {
  const profile = makeProfile('retirement');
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
      await overviewShown(app);
      const address = await app.evaluate('return location.href');
      await clickByText(app, '[role="tab"]', 'Retirement');
      const link = await waitFor(
        () => app.session.command('POST', '/element', { using: 'xpath', value: '//a[normalize-space(.)="ssa.gov/myaccount"]' }),
        { what: 'the agency link' },
      );
      await app.session.command('POST', `/element/${Object.values(link)[0]}/click`, {});
      await waitFor(() => existsSync(opened), { what: 'the browser to be called' });
      checkEqual(readFileSync(opened, 'utf8'), 'https://ssa.gov/myaccount\n', 'the address handed to the browser');
      checkEqual(await app.evaluate('return location.href'), address, 'the app page after the click');
    });
  } finally {
    profile.remove();
  }
});
