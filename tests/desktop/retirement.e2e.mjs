// The Retirement page in the real shell: the agency's address opens in the system's browser
// through the shell's URL opener, and the app's own page stays where it is.
import { makeProfile, waitFor } from './lib/app.mjs';
import { registerFakeBrowser } from './lib/fake-browser.mjs';
import { checkEqual, test } from './lib/harness.mjs';
import { clickByText, openTab, overviewShown, withApp } from './page.mjs';

test('retirement: the agency address opens in the default browser, not in the app', async (ctx) => {
  const profile = makeProfile('retirement');
  try {
    const browser = registerFakeBrowser(profile);
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      const address = await app.evaluate('return location.href');
      await openTab(app, 'Retirement');
      const link = await waitFor(
        () => app.session.command('POST', '/element', { using: 'xpath', value: '//a[normalize-space(.)="ssa.gov/myaccount"]' }),
        { what: 'the agency link' },
      );
      await app.session.command('POST', `/element/${Object.values(link)[0]}/click`, {});
      await waitFor(() => browser.opened().length > 0, { what: 'the browser to be called' });
      checkEqual(browser.opened(), ['https://ssa.gov/myaccount'], 'the addresses handed to the browser');
      checkEqual(await app.evaluate('return location.href'), address, 'the app page after the click');
    });
  } finally {
    profile.remove();
  }
});
