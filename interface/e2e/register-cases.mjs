// End-to-end cases of the register for everyday use in the preview: a row edited in place with
// the keyboard and the mouse, destructive actions taken back with Undo and Ctrl+Z, and the
// search, filters and orders with their count and sum.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { card, field, openBanking, settled, shortDate, tileValue } from './banking-cases.mjs';

const MINUS = '\u2212';

const rows = (page) => page.locator('table.register tbody tr');

/** The register's rows as the texts of their cells between the mark and the buttons. */
function registerRows(page) {
  return rows(page).evaluateAll((all) => all.map((row) => [...row.querySelectorAll('td')].slice(1, -1).map((cell) => cell.textContent)));
}

const headings = (page) => page.locator('table.register thead th').allTextContents();
const summary = (page) => page.locator('.register-summary').textContent();

export const registerCases = [
  [
    'register: a row is edited in place with the keyboard and the mouse, and refused text keeps it open',
    async ({ page, url }) => {
      await openBanking(page, url);
      const top = rows(page).first();
      await settled(async () => (await registerRows(page))[0], [shortDate('2026-07-14'), 'Mortgage — First National · check #1204', `${MINUS}$1,850.00`, '$6,345.73']);

      // Enter on the focused row opens its fields, the description first; Enter saves.
      await top.focus();
      await page.keyboard.press('Enter');
      const editor = page.locator('table.register tr.editing');
      await editor.waitFor();
      assert.equal(await page.evaluate(() => document.activeElement?.closest('label')?.textContent), 'Description');
      await field(editor, 'Description').fill('Mortgage — Lakeside');
      await field(editor, 'Amount').fill('1,900.00');
      await field(editor, 'Amount').press('Enter');
      await editor.waitFor({ state: 'detached' });
      await settled(async () => (await registerRows(page))[0], [shortDate('2026-07-14'), 'Mortgage — Lakeside · check #1204', `${MINUS}$1,900.00`, '$6,295.73']);
      await settled(() => tileValue(page, 'Register balance'), '$6,295.73');
      assert.equal(await page.evaluate(() => document.activeElement?.getAttribute('data-entry')), 't7', 'the edited row keeps the focus');

      // A double-click opens a row; Escape leaves it as it was.
      const second = rows(page).nth(1);
      const secondBefore = (await registerRows(page))[1];
      await second.locator('td.date').dblclick();
      await field(editor, 'Description').fill('Something else');
      await field(editor, 'Type').selectOption('credit');
      await field(editor, 'Description').press('Escape');
      await editor.waitFor({ state: 'detached' });
      await settled(async () => (await registerRows(page))[1], secondBefore);

      // Text outside the rules is refused with its reason, and the row stays open.
      await top.getByRole('button', { name: 'Edit entry' }).click();
      await field(editor, 'Amount').fill('twelve');
      await editor.getByRole('button', { name: 'Save' }).click();
      await editor.getByText('Enter an amount between 0 and 1,000,000,000,000.').first().waitFor();
      await field(editor, 'Date').evaluate((input) => {
        input.value = '';
        input.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await field(editor, 'Amount').fill('1900');
      await field(editor, 'Amount').press('Enter');
      await editor.getByText('Enter a date between 1900 and 9999.').waitFor();
      await editor.getByRole('button', { name: 'Cancel' }).click();
      await settled(async () => (await registerRows(page))[0], [shortDate('2026-07-14'), 'Mortgage — Lakeside · check #1204', `${MINUS}$1,900.00`, '$6,295.73']);
    },
  ],
  [
    'register: a deleted entry, a cleared mark and a deleted rule come back with Undo and Ctrl+Z',
    async ({ page, url, shots }) => {
      await openBanking(page, url);
      const before = await registerRows(page);
      const bar = page.locator('.undo-bar');
      assert.equal(await bar.textContent(), '');

      await rows(page).filter({ hasText: 'Greenmarket Grocery' }).first().getByRole('button', { name: 'Delete entry' }).click();
      await bar.getByText('Deleted "Greenmarket Grocery".').waitFor();
      await settled(async () => (await registerRows(page)).length, before.length - 1);
      await page.screenshot({ path: join(shots, 'register-undo-offer.png') });
      await bar.getByRole('button', { name: 'Undo' }).click();
      await bar.getByRole('button', { name: 'Undo' }).waitFor({ state: 'detached' });
      await settled(() => registerRows(page), before, 'the entry is back in its place');

      // Ctrl+Z in a text field undoes the typing there, not the register.
      await rows(page).first().getByRole('button', { name: 'Uncleared — click to clear' }).click();
      await settled(() => tileValue(page, 'Outstanding'), '1 payment \u2212$40.00');
      await field(page.locator('.register-filters'), 'Search').focus();
      await page.keyboard.press('Control+z');
      await settled(() => tileValue(page, 'Outstanding'), '1 payment \u2212$40.00');
      await bar.getByText('Marked "Mortgage — First National" cleared.').waitFor();
      await page.getByRole('heading', { name: 'Register — Primary Checking' }).click();
      await page.keyboard.press('Control+z');
      await bar.getByText('Marked "Mortgage — First National" cleared.').waitFor({ state: 'detached' });
      await settled(() => tileValue(page, 'Outstanding'), '2 payments \u2212$1,890.00');

      // Deleting a rule offers Undo too; the rule comes back with its line.
      const recurring = card(page, 'Recurring');
      await field(recurring, 'Description').fill('Gym');
      await field(recurring, 'Amount (USD)').fill('25');
      await field(recurring, 'First date').fill('2099-01-01');
      await recurring.getByRole('button', { name: '+ Add rule' }).click();
      const line = recurring.locator('.rule-line');
      await line.waitFor();
      await line.getByRole('button', { name: 'Delete rule (posted entries stay)' }).click();
      await line.waitFor({ state: 'detached' });
      await bar.getByRole('button', { name: 'Undo' }).click();
      await line.waitFor();
      assert.equal(await line.locator('.rule-text').textContent(), `Gym · ${MINUS}$25.00 · monthly · next Jan 01, 2099`);

      // A rule is edited in place: a new amount and frequency.
      await line.getByRole('button', { name: 'Edit' }).click();
      await field(line, 'Amount (USD)').fill('2,450');
      await field(line, 'Repeats').selectOption('yearly');
      await line.getByRole('button', { name: 'Save' }).click();
      await line.getByText(`Gym · ${MINUS}$2,450.00 · yearly · next Jan 01, 2099`).waitFor();
    },
  ],
  [
    'register: a search, the filters and the orders show what they find with its count and sum',
    async ({ page, url, shots }) => {
      await openBanking(page, url);
      const filters = page.locator('.register-filters');
      await settled(() => summary(page), '21 entries · +$245.73');
      assert.deepEqual(await headings(page), ['✓', 'Date', 'Description', 'Amount', 'Balance', 'Actions']);

      await field(filters, 'Search').fill('greenmarket');
      await settled(() => summary(page), `4 entries · ${MINUS}$893.70`);
      assert.deepEqual(await headings(page), ['✓', 'Date', 'Description', 'Amount', 'Actions'], 'no running balance over a search');
      await settled(async () => (await registerRows(page)).map(([date]) => date), [shortDate('2026-07-08'), shortDate('2026-06-08'), shortDate('2026-05-22'), shortDate('2026-05-08')]);

      // An amount as typed finds the entries of that amount; a check number is found in the memo.
      await field(filters, 'Search').fill('40.00');
      await settled(async () => (await registerRows(page)).map(([, description]) => description), ['Dr. Ferrand — copay · check #1203', 'Dr. Ferrand — copay']);
      await field(filters, 'Search').fill('#1202');
      await settled(() => summary(page), `1 entry · ${MINUS}$1,850.00`);
      await field(filters, 'Search').fill('no such thing');
      await page.locator('table.register').getByText('No entries match — clear the search or the filters to see them all.').waitFor();

      await field(filters, 'Search').fill('');
      await field(filters, 'Show').selectOption('uncleared');
      await settled(() => summary(page), `2 entries · ${MINUS}$1,890.00`);
      await field(filters, 'Show').selectOption('all');
      await field(filters, 'From').fill('2026-07-01');
      await field(filters, 'To').fill('2026-07-10');
      await settled(async () => (await registerRows(page)).map(([date]) => date), [shortDate('2026-07-10'), shortDate('2026-07-08'), shortDate('2026-07-07'), shortDate('2026-07-05')]);
      await field(filters, 'From').fill('');
      await field(filters, 'To').fill('');

      await field(filters, 'Order').selectOption('largest');
      await settled(async () => (await registerRows(page)).map(([, , amount]) => amount).slice(0, 4), ['+$3,150.00', '+$3,150.00', '+$3,150.00', `${MINUS}$1,850.00`]);
      assert.deepEqual(await headings(page), ['✓', 'Date', 'Description', 'Amount', 'Actions']);
      await field(filters, 'Order').selectOption('description');
      await settled(async () => (await registerRows(page))[0][1], 'Ashford Utilities');
      await page.screenshot({ path: join(shots, 'register-by-description.png') });
      await field(filters, 'Order').selectOption('oldest');
      await settled(async () => (await registerRows(page))[0], [shortDate('2026-05-05'), 'State Farm — auto', `${MINUS}$212.60`, '$5,887.40']);
      await settled(() => summary(page), '21 entries · +$245.73');
    },
  ],
];
