// The register in the real shell: an imported entry edited in place is in the database as
// edited by hand, is still edited after a relaunch, and the import's rollback then treats it as
// edited (the card that asks what to keep, instead of the plain question).
import { makeProfile, waitFor } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { clickByText, dropStatement, openTab, overviewShown, readDatabase, withApp } from './page.mjs';

const CSV = ['Date,Description,Amount', '01/05/2026,Corner Coffee,-4.50', '01/07/2026,Payroll,1500.00', ''].join('\r\n');

async function openBanking(app) {
  await overviewShown(app);
  await openTab(app, 'Banking');
  await waitFor(() => app.evaluate(`return !!document.querySelector('table.register') && !!document.querySelector('.import-drop')`), {
    what: 'the Banking page',
  });
}

/** The register's rows as [description, amount] texts, newest first. */
function registerRows(app) {
  return app.evaluate(`return [...document.querySelectorAll('table.register tbody tr')].map((row) =>
    [...row.querySelectorAll('td')].slice(2, 4).map((cell) => cell.textContent));`);
}

test('register: an imported entry edited in place stays edited after a relaunch, and its rollback keeps it on request', async (ctx) => {
  const profile = makeProfile('register-edit');
  try {
    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      await dropStatement(app, 'may.csv', CSV);
      await waitFor(() => clickByText(app, 'button', 'Commit to register'), { what: 'the review of the statement' });
      await waitFor(
        async () => (await app.evaluate(`return document.querySelector('.import-drop .status-text')?.textContent ?? ''`)) === 'Committed 2 entries (+$1,495.50).',
        { what: 'the commit' },
      );

      // A double-click on the row opens its fields; Enter in the amount saves them. The register
      // asks the Store for its page after the commit has said so, so the row may come a moment later.
      await waitFor(() => app.evaluate(`
        const row = [...document.querySelectorAll('table.register tbody tr')].find((r) => r.textContent.includes('Corner Coffee'));
        if (!row) return false;
        row.querySelector('td.date').dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
        return true;`), { what: 'the committed row to open' });
      await waitFor(() => app.evaluate(`return !!document.querySelector('table.register tr.editing')`), { what: 'the row opened' });
      await app.evaluate(`
        const editor = document.querySelector('table.register tr.editing');
        const input = (caption) => [...editor.querySelectorAll('label')].find((l) => l.querySelector('span').textContent === caption).querySelector('input');
        for (const [caption, value] of [['Description', 'Coffee with Ana'], ['Amount', '1,204.50']]) {
          input(caption).value = value;
          input(caption).dispatchEvent(new Event('input', { bubbles: true }));
        }
        return true;`);
      await app.evaluate(`
        const amount = [...document.querySelectorAll('table.register tr.editing label')].find((l) => l.querySelector('span').textContent === 'Amount').querySelector('input');
        amount.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
        return true;`);
      const rows = await waitFor(async () => {
        const shown = await registerRows(app);
        return shown.some(([description]) => description === 'Coffee with Ana') && shown;
      }, { what: 'the edited row' });
      check(rows.some(([d, a]) => d === 'Coffee with Ana' && a === '\u2212$1,204.50'), `the edited row reads ${JSON.stringify(rows)}`);
      await app.screenshot('desktop-register-edited.png');
    });

    const stored = () =>
      readDatabase(profile, (db) =>
        db.prepare(`SELECT descr, amount_cents, import_id IS NOT NULL AS imported, modified_at IS NOT NULL AS edited FROM bank_transaction
                    WHERE import_id IS NOT NULL ORDER BY date`).all(),
      );
    checkEqual(
      stored(),
      [
        { descr: 'Coffee with Ana', amount_cents: 120450, imported: 1, edited: 1 },
        { descr: 'Payroll', amount_cents: 150000, imported: 1, edited: 0 },
      ],
      'the imported entries in the database file',
    );

    await withApp(ctx, profile, async (app) => {
      await openBanking(app);
      const again = await waitFor(async () => {
        const shown = await registerRows(app);
        return shown.some(([description]) => description === 'Coffee with Ana') && shown;
      }, { what: 'the register after the relaunch' });
      check(again.some(([d, a]) => d === 'Coffee with Ana' && a === '\u2212$1,204.50'), 'the edit after the relaunch');

      await waitFor(() => clickByText(app, 'button', 'Roll back'), { what: 'the import history' });
      const intro = await waitFor(
        () => app.evaluate(`
          const card = [...document.querySelectorAll('section.card')].find((s) => s.querySelector('h2')?.textContent === 'Roll back — you edited some of these entries');
          return card ? card.querySelector('.muted, p')?.textContent ?? '' : null;`),
        { what: 'the rollback card' },
      );
      check(intro.startsWith('1 of 2 imported entries were changed by hand'), `the rollback card says ${intro}`);
      check(await clickByText(app, 'button', 'Keep my edited entries, remove the rest'), 'no keep-edited button');
      await waitFor(async () => {
        const shown = await registerRows(app);
        return !shown.some(([description]) => description === 'Payroll') && shown.some(([description]) => description === 'Coffee with Ana');
      }, { what: 'the rollback that keeps the edited entry' });
    });
    checkEqual(stored(), [{ descr: 'Coffee with Ana', amount_cents: 120450, imported: 1, edited: 1 }], 'after the rollback');
  } finally {
    profile.remove();
  }
});
