// The Portfolio page in the real shell: a sale deposited into a bank register is in the database
// file once, uncleared, with the lot reduced, and both come back after a relaunch.
import { waitFor, makeProfile } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, openTab, overviewShown, pressButton, readDatabase, readOverview, setField, withApp } from './page.mjs';

const SALE = 'Sold 4 VOO @ $502.00';
const MESSAGE = 'Recorded: sold 4 VOO for $2,008.00 → Primary Checking (uncleared until it settles). 76 shares remain.';

/** The tickers and share counts the Portfolio table shows, or null before it is drawn. */
function holdingsShown(app) {
  return app.evaluate(`
    const rows = [...document.querySelectorAll('.holdings tbody tr')];
    if (rows.length === 0) return null;
    return rows.map((tr) => tr.querySelectorAll('input')[0].value + ' ' + tr.querySelectorAll('input')[1].value);`);
}

test('portfolio: a sale into a bank register is stored once, uncleared, and survives a relaunch', async (ctx) => {
  const profile = makeProfile('portfolio');
  try {
    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      await pressButton(app, 'Load sample data');
      await waitFor(async () => (await readOverview(app))?.freshStart === false, { what: 'the sample household', timeout: 20000 });

      await openTab(app, 'Portfolio');
      await waitFor(() => holdingsShown(app), { what: 'the holdings table' });
      check(await clickByText(app, 'button', 'Sell…'), 'no Sell… button');
      await waitFor(() => setField(app, 'Shares (you hold 80)', '4'), { what: 'the sale panel' });
      check(await setField(app, 'Deposit proceeds into', 'Primary Checking (register credit)'), 'no register destination');
      // Two presses before the page is drawn again, as a double click gives them: one sale.
      const pressed = await app.evaluate(
        `const button = [...document.querySelectorAll('button')].find((b) => b.textContent === arguments[0]);
         if (!button) return false;
         button.click();
         button.click();
         return true;`,
        'Record sale — $2,008.00',
      );
      check(pressed, 'no Record sale button');
      const message = await waitFor(
        () => app.evaluate(`return document.querySelector('.sale-message')?.textContent ?? null`),
        { what: 'the sale message' },
      );
      checkEqual(message, MESSAGE, 'the sale message');
      checkEqual(await holdingsShown(app), ['VOO 76', 'AAPL 120', 'MSFT 60'], 'the holdings after the sale');
      await app.screenshot('desktop-portfolio-sale.png');
    });

    const stored = readDatabase(profile, (db) => ({
      entries: db
        .prepare(
          `SELECT a.name, t.type, t.amount_cents, t.cleared, t.memo FROM bank_transaction t
           JOIN bank_account a ON a.id = t.account_id WHERE t.descr = ?`,
        )
        .all(SALE),
      lot: db.prepare(`SELECT shares FROM stock_lot WHERE ticker = 'VOO'`).get(),
    }));
    checkEqual(
      stored.entries,
      [{ name: 'Primary Checking', type: 'credit', amount_cents: 200800, cleared: 0, memo: 'stock sale' }],
      'the sale in the database file',
    );
    checkEqual(stored.lot, { shares: 76 }, 'the lot in the database file');

    await withApp(ctx, profile, async (app) => {
      await overviewShown(app);
      await openTab(app, 'Portfolio');
      checkEqual(await waitFor(() => holdingsShown(app), { what: 'the holdings after the relaunch' }), ['VOO 76', 'AAPL 120', 'MSFT 60'], 'the holdings after the relaunch');
      await openTab(app, 'Banking');
      const row = await waitFor(
        () =>
          app.evaluate(
            `const rows = [...document.querySelectorAll('table.register tbody tr')].filter((tr) => tr.textContent.includes(arguments[0]));
             return rows.length === 0 ? null : rows.map((tr) => [tr.querySelector('button')?.getAttribute('aria-label'), tr.querySelector('td.num')?.textContent]);`,
            SALE,
          ),
        { what: 'the sale in the register after the relaunch' },
      );
      checkEqual(row, [['Uncleared — click to clear', '+$2,008.00']], 'the register entry after the relaunch');
    });
  } finally {
    profile.remove();
  }
});
