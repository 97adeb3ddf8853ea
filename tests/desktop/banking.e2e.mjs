// The Banking page's register in the real shell: an account and an entry added on the page are
// in the database file after the window closes, and on the page again after a relaunch.
import { makeProfile, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, openTab, overviewShown, pressButton, readDatabase, withApp } from './page.mjs';

/** Types `value` into the field captioned `caption` (inside the card headed `card`, when given), as one input event. */
function fill(app, caption, value, card = null) {
  return app.evaluate(
    `const [caption, value, card] = arguments;
     const scope = card === null
       ? document.querySelector('section.banking')
       : [...document.querySelectorAll('section.card')].find((s) => s.querySelector('h2')?.textContent === card);
     const label = [...(scope?.querySelectorAll('label') ?? [])].find((l) => l.querySelector('span')?.textContent === caption);
     const input = label?.querySelector('input');
     if (!input) return false;
     input.value = value;
     input.dispatchEvent(new Event('input', { bubbles: true }));
     return true;`,
    caption,
    value,
    card,
  );
}

/** The chosen account chip's text and the register's rows as cell texts, or null before drawn. */
function readRegister(app) {
  return app.evaluate(`
    const table = document.querySelector('table.register');
    if (!table) return null;
    return {
      chosen: document.querySelector('.account-chips .chip.on')?.textContent ?? null,
      heading: table.closest('section').querySelector('h2').textContent,
      rows: [...table.querySelectorAll('tbody tr[data-entry]')].map((row) => [...row.querySelectorAll('td')].slice(1, 5).map((c) => c.textContent)),
    };`);
}

async function openBanking(app) {
  await overviewShown(app);
  await openTab(app, 'Banking');
  await waitFor(() => readRegister(app), { what: 'the Banking page' });
}

test('banking: an account and an entry added on the Banking page survive a relaunch', async (ctx) => {
  const profile = makeProfile('banking');
  const entryRow = ['Jul 20', 'Desk lamp · receipt 77', '\u2212$39.99', '$210.01'];
  try {
    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      await pressButton(app, '+ Add account');
      await waitFor(async () => (await readRegister(app))?.heading === 'Register — New account', { what: 'the new account' });
      for (const [caption, value, card] of [
        ['Account name', 'Desk Account'],
        ['Opening balance', '250'],
        ['Date', '2026-07-20', 'Add entry'],
        ['Description', 'Desk lamp', 'Add entry'],
        ['Memo / check #', 'receipt 77', 'Add entry'],
        ['Amount', '39.99', 'Add entry'],
      ]) {
        check(await fill(app, caption, value, card), `no field ${caption}`);
      }
      await pressButton(app, 'Add');
      const shown = await waitFor(async () => {
        const register = await readRegister(app);
        return register?.rows.length === 1 && register;
      }, { what: 'the entry in the register' });
      checkEqual([shown.chosen, shown.heading, shown.rows], ['Desk Account$210.01', 'Register — Desk Account', [entryRow]], 'the register before closing');
      await app.screenshot('desktop-banking.png');
    });

    const stored = readDatabase(profile, (db) => ({
      accounts: db.prepare('SELECT name, type, opening_balance_cents, currency FROM bank_account ORDER BY rowid').all(),
      entries: db
        .prepare(
          `SELECT a.name AS account, t.date, t.descr, t.memo, t.type, t.amount_cents, t.cleared, t.import_id
           FROM bank_transaction t JOIN bank_account a ON a.id = t.account_id`,
        )
        .all(),
    }));
    checkEqual(
      stored.accounts.at(-1),
      { name: 'Desk Account', type: 'Savings', opening_balance_cents: 25000, currency: '' },
      'the account in the database file',
    );
    checkEqual(
      stored.entries,
      [{ account: 'Desk Account', date: '2026-07-20', descr: 'Desk lamp', memo: 'receipt 77', type: 'debit', amount_cents: 3999, cleared: 0, import_id: null }],
      'the entry in the database file',
    );

    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      check(await clickByText(app, '.account-chips .chip', 'Desk Account$210.01'), 'no chip for the account after the relaunch');
      const again = await waitFor(async () => {
        const register = await readRegister(app);
        // The rows follow the heading once the Store has answered for the account's page.
        return register?.heading === 'Register — Desk Account' && register.rows.length > 0 && register;
      }, { what: 'the account after the relaunch' });
      checkEqual(again.rows, [entryRow], 'the register after the relaunch');
    });
  } finally {
    profile.remove();
  }
});
