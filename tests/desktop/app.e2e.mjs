// The interface in the real shell: a fresh start on the default plan, the sample household loaded
// from the Overview and kept across launches, and an edit made just before closing kept too.
import { execFileSync } from 'node:child_process';
import { makeProfile, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, closeFromWindowManager, openTab, overviewShown, pressButton, readDatabase, readOverview, setField, utcToday, withApp } from './page.mjs';

const SAMPLE_HEADING = 'Marla & Teo · joint plan';

/** Whole dollars as the Overview writes them. */
const wholeDollars = (cents) =>
  new Intl.NumberFormat('en-US', { style: 'currency', currency: 'USD', maximumFractionDigits: 0 }).format(cents / 100);

/** The number of pixels that differ between two pictures of the same size. */
function differingPixels(a, b) {
  try {
    execFileSync('compare', ['-metric', 'AE', a, b, 'null:'], { stdio: ['ignore', 'ignore', 'pipe'] });
    return 0;
  } catch (failure) {
    // compare exits 1 when the pictures differ and writes the count to standard error.
    const count = Number(String(failure.stderr).trim().split(/\s/)[0]);
    if (failure.status !== 1 || Number.isNaN(count)) throw failure;
    return count;
  }
}

test('app: a fresh launch shows the default plan, "Load sample data" fills it, and a second launch keeps it, its window still once drawn until it is used', async (ctx) => {
  const profile = makeProfile('app');
  try {
    const loaded = await withApp(ctx, profile, async (app) => {
      const fresh = await overviewShown(app);
      checkEqual([fresh.heading, fresh.freshStart], ['Your plan', true], 'fresh heading and card');
      const { value, sub } = fresh.tiles['Readiness'];
      checkEqual([value, sub], ['Not set up', 'set retirement spending on the Plan tab to run this check'], 'readiness tile');
      checkEqual(fresh.tiles['Your gap'].value, '—', 'gap tile');
      checkEqual(fresh.tiles['Net worth'].value, '$0', 'net worth tile');

      await pressButton(app, 'Load sample data');
      // The sample loads without a question; the Overview redraws from the reloaded snapshot.
      const sample = await waitFor(async () => {
        const shown = await readOverview(app);
        return shown?.heading === SAMPLE_HEADING && shown;
      }, { what: 'the sample household', timeout: 20000 });
      check(!sample.freshStart, 'the fresh-start card is gone');
      await app.screenshot('desktop-sample-overview.png');
      return sample;
    });

    const today = utcToday();
    const stored = readDatabase(profile, (db) => ({
      accounts: db.prepare('SELECT name FROM bank_account ORDER BY rowid').all().map((r) => r.name),
      snapshot: db.prepare('SELECT net_worth_cents FROM net_worth_snapshot WHERE snap_date = ?').get(today),
    }));
    checkEqual(stored.accounts, ['Primary Checking', 'High-Yield Savings', 'Barclays Savings'], 'stored bank accounts');
    check(stored.snapshot, `no snapshot for ${today}`);
    // Today's point was recorded again for the sample data, at the figure the tile shows.
    checkEqual(wholeDollars(stored.snapshot.net_worth_cents), loaded.tiles['Net worth'].value, "today's snapshot");

    await withApp(ctx, profile, async (app) => {
      const again = await overviewShown(app);
      checkEqual([again.heading, again.freshStart], [SAMPLE_HEADING, false], 'heading and card on the second launch');
      checkEqual(again.tiles['Net worth'], loaded.tiles['Net worth'], 'net worth tile on the second launch');
      // Untouched, the drawn window stays as it is: the overlay scrollbar, which showed itself
      // and faded out at the right edge for about two seconds after the page had been drawn,
      // waits to be used. Pointing at the page gives it back.
      await waitFor(() => app.evaluate("return ![...document.querySelectorAll('.tile .val')].some((v) => v.textContent === 'Checking…')"), {
        what: 'the readiness from the simulated futures',
      });
      await new Promise((resolve) => setTimeout(resolve, 300));
      const drawn = await app.screenshot('desktop-second-launch-drawn.png');
      await new Promise((resolve) => setTimeout(resolve, 2500));
      const later = await app.screenshot('desktop-second-launch-later.png');
      checkEqual(differingPixels(drawn, later), 0, 'pixels changed in the 2.5 s after the Overview was drawn');
      const window = await app.mainWindow();
      execFileSync('xdotool', ['mousemove', '--window', window, '1190', '300'], { env: { ...process.env, DISPLAY: ctx.display } });
      await waitFor(() => app.evaluate("return getComputedStyle(document.documentElement).scrollbarWidth === 'auto'"), {
        what: 'the scrollbar given back once the page is pointed at',
      });
    });
    const days = readDatabase(profile, (db) => db.prepare('SELECT snap_date FROM net_worth_snapshot').all());
    check(days.filter((d) => d.snap_date === today).length === 1, `snapshots: ${JSON.stringify(days)}`);
  } finally {
    profile.remove();
  }
});

test('app: a plan edit made just before the window closes is written before the app quits', async (ctx) => {
  const closes = [
    ['the web view asked to close (WebDriver)', (app) => app.close()],
    ["the window manager's close button", closeFromWindowManager],
  ];
  for (const [how, close] of closes) {
    const profile = makeProfile('app-close');
    try {
      await withApp(ctx, profile, async (app) => {
        await overviewShown(app);
        await openTab(app, 'Settings');
        await waitFor(() => setField(app, 'Your name', 'Closing Time'), { what: 'the name field' });
        // At once, well inside the plan save's 400 ms delay.
        await close(app);
      });
      const doc = readDatabase(profile, (db) => JSON.parse(db.prepare('SELECT json FROM plan_doc').get().json));
      checkEqual(doc.profile.name, 'Closing Time', `the stored name after ${how}`);
    } finally {
      profile.remove();
    }
  }
});
