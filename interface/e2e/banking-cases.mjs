// End-to-end cases of the Banking page's register side in the preview: a reconciliation
// finished by marking entries, a recurring rule that posts, pauses and resumes, entries and
// accounts added and deleted.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { isDeepStrictEqual } from 'node:util';

const MINUS = '\u2212';

/** A calendar date as the register writes it: "Jul 07", with ", 2025" when not this year. */
export function shortDate(iso) {
  const [year, month, day] = iso.split('-').map(Number);
  const date = new Date(year, month - 1, day, 12);
  const withYear = year !== new Date().getFullYear();
  return date.toLocaleDateString('en-US', { month: 'short', day: '2-digit', ...(withYear ? { year: 'numeric' } : {}) });
}

/** A calendar date as sentences write it: "July 7, 2026". */
function longDate(iso) {
  const [year, month, day] = iso.split('-').map(Number);
  return new Date(year, month - 1, day, 12).toLocaleDateString('en-US', { month: 'long', day: 'numeric', year: 'numeric' });
}

/** Opens the preview's Banking tab on the sample household. */
export async function openBanking(page, url) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name: 'Banking' }).click();
  await page.getByRole('heading', { name: 'Reconcile' }).waitFor();
  await page.locator('table.register tbody tr[data-entry]').first().waitFor();
}

/**
 * Checks what `read` gives once the page has drawn the answer to the last change: the register
 * and its figures come from the Store a moment after a click or a keystroke.
 */
export async function settled(read, expected, message) {
  const deadline = Date.now() + 5000;
  let found = await read();
  while (!isDeepStrictEqual(found, expected) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    found = await read();
  }
  assert.deepEqual(found, expected, message);
}

export const card = (page, title) => page.locator('section.card').filter({ has: page.getByRole('heading', { name: title, exact: true }) });
export const tileValue = (page, caption) => page.locator('.tile').filter({ hasText: caption }).locator('.val').textContent();
/** The input or drop-down captioned exactly `caption` (a drop-down's label text also holds its options). */
export const field = (scope, caption) =>
  scope
    .locator('label')
    .filter({ has: scope.page().locator(`xpath=./span[normalize-space(.)=${JSON.stringify(caption)}]`) })
    .locator('input, select');

/** The register's rows as [date, description, amount, balance] texts, newest first. */
function registerRows(page) {
  return page.locator('table.register tbody tr').evaluateAll((rows) =>
    rows.map((row) => [...row.querySelectorAll('td')].slice(1, 5).map((cell) => cell.textContent)),
  );
}

/** Answers the in-page yes/no question; resolves with its text. */
async function answer(page, reply) {
  const dialog = page.locator('dialog.confirm');
  await dialog.waitFor();
  const question = await dialog.locator('p').textContent();
  await dialog.getByRole('button', { name: reply, exact: true }).click();
  await dialog.waitFor({ state: 'detached' });
  return question;
}

/** Sets a date input's text as typed, five-digit years included (Playwright's fill refuses those). */
export function typeDate(input, text) {
  return input.evaluate((element, value) => {
    element.value = value;
    element.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

/** The UTC date `months` months before today, on the 1st: YYYY-MM-01. */
function firstOfMonthBefore(months) {
  const now = new Date();
  const day = new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - months, 1));
  return day.toISOString().slice(0, 10);
}

export const bankingCases = [
  [
    'banking: a reconciliation is finished by marking the uncleared entries until "Balanced ✓"',
    async ({ page, url, shots }) => {
      await openBanking(page, url);
      const reconcile = card(page, 'Reconcile');
      await reconcile.getByText('Never reconciled — the monthly two-minute habit').waitFor();
      assert.equal(await tileValue(page, 'Outstanding'), `2 payments ${MINUS}$1,890.00`);
      const register = await tileValue(page, 'Register balance');

      await reconcile.getByRole('button', { name: 'Reconcile…' }).click();
      await field(reconcile, 'Statement ending balance (USD)').fill(register.replace(/[$,]/g, ''));
      const figures = reconcile.locator('.reconcile-figures');
      assert.equal(await figures.textContent(), 'Cleared balance: $8,235.73 · difference: \u2212$1,890.00');
      const finish = reconcile.getByRole('button', { name: 'Finish reconciliation' });
      assert.equal(await finish.isDisabled(), true);
      await reconcile.getByText('2 uncleared entries — mark the ones that appear on this statement:').waitFor();

      await reconcile.getByRole('checkbox', { name: `${shortDate('2026-07-07')} · Dr. Ferrand — copay · ${MINUS}$40.00` }).check();
      assert.equal(await figures.textContent(), 'Cleared balance: $8,195.73 · difference: \u2212$1,850.00');
      assert.equal(await finish.isDisabled(), true);
      await reconcile.getByText('1 uncleared entry — mark the ones').waitFor();

      await reconcile.getByRole('checkbox', { name: new RegExp(`^${shortDate('2026-07-14')} · Mortgage`) }).check();
      assert.equal(await figures.textContent(), 'Cleared balance: $6,345.73 · difference: Balanced ✓');
      // The ticked entries stay listed, ticked, until the card closes.
      assert.equal(await reconcile.getByRole('checkbox', { checked: true }).count(), 2);
      await page.screenshot({ path: join(shots, 'banking-balanced.png'), fullPage: true });

      // Enter in the statement balance finishes, as the button does.
      await field(reconcile, 'Statement ending balance (USD)').press('Enter');
      const today = new Date().toISOString().slice(0, 10);
      const done = `Reconciled through ${longDate(today)} at $6,345.73.`;
      await reconcile.locator('p.lead.good').filter({ hasText: done }).waitFor();
      assert.equal(await reconcile.getByText(done).count(), 1, 'said once');
      assert.equal(await reconcile.getByRole('button', { name: 'Finish reconciliation' }).count(), 0, 'the card closed');
      assert.equal(await tileValue(page, 'Outstanding'), 'All entries cleared');
      assert.equal(await tileValue(page, 'Cleared balance'), '$6,345.73');
    },
  ],
  [
    'banking: a recurring rule with a past first date posts its entries, pauses and resumes',
    async ({ page, url }) => {
      await openBanking(page, url);
      const recurring = card(page, 'Recurring');
      await field(recurring, 'Description').fill('Gym');
      await field(recurring, 'Amount (USD)').fill('25');

      // A five-digit year is refused beside the form and nothing is saved.
      assert.deepEqual(
        await field(recurring, 'First date').evaluate((input) => [input.min, input.max]),
        ['1900-01-01', '9999-12-31'],
      );
      await typeDate(field(recurring, 'First date'), '20240-01-01');
      await recurring.getByRole('button', { name: '+ Add rule' }).click();
      await recurring.getByText('Enter a date between 1900 and 9999.').waitFor();
      assert.equal(await recurring.locator('.rule-line').count(), 0);
      assert.equal(await field(recurring, 'Description').inputValue(), 'Gym', 'the form keeps what was typed');

      const first = firstOfMonthBefore(3);
      await typeDate(field(recurring, 'First date'), first);
      // Enter in a field of the form adds the rule, as the button does.
      await field(recurring, 'Amount (USD)').press('Enter');
      const line = recurring.locator('.rule-line');
      await line.waitFor();
      assert.equal(await recurring.getByText('Enter a date between 1900 and 9999.').count(), 0);
      const next = firstOfMonthBefore(-1);
      assert.equal(await line.locator('.rule-text').textContent(), `Gym · ${MINUS}$25.00 · monthly · next ${shortDate(next)}`);
      assert.equal(await field(recurring, 'Description').inputValue(), '');
      assert.equal(await field(recurring, 'Amount (USD)').inputValue(), '');

      // Four months fell due: three months ago, two, one, and this month's first.
      await settled(async () => (await registerRows(page)).filter(([, description]) => description.startsWith('Gym')).length, 4);
      const posted = (await registerRows(page)).filter(([, description]) => description.startsWith('Gym'));
      assert.ok(posted.every(([, description, amount]) => description === 'Gym · recurring' && amount === `${MINUS}$25.00`));
      await settled(() => tileValue(page, 'Outstanding'), `6 payments ${MINUS}$1,990.00`);

      await line.getByRole('button', { name: 'Pause' }).click();
      await line.getByRole('button', { name: 'Resume' }).waitFor();
      assert.equal(await line.locator('.rule-text').textContent(), `Gym · ${MINUS}$25.00 · monthly · next ${shortDate(next)} · paused`);
      await line.getByRole('button', { name: 'Resume' }).click();
      await line.getByRole('button', { name: 'Pause' }).waitFor();
      assert.equal(await line.locator('.rule-text').textContent(), `Gym · ${MINUS}$25.00 · monthly · next ${shortDate(next)}`);
      // Nothing was due in between, so resuming posted nothing more.
      await settled(async () => (await registerRows(page)).filter(([, d]) => d.startsWith('Gym')).length, 4);

      await line.getByRole('button', { name: 'Delete rule (posted entries stay)' }).click();
      await line.waitFor({ state: 'detached' });
      await settled(async () => (await registerRows(page)).filter(([, d]) => d.startsWith('Gym')).length, 4);
    },
  ],
  [
    'banking: an entry is added with the Enter key and deleted again',
    async ({ page, url }) => {
      await openBanking(page, url);
      const form = card(page, 'Add entry');
      const before = await registerRows(page);

      // A date past four-digit years never reaches the register.
      await typeDate(field(form, 'Date'), '20260-07-20');
      await field(form, 'Description').fill('Corner Coffee');
      await field(form, 'Amount').fill('4.5');
      await field(form, 'Amount').press('Enter');
      await form.getByText('Enter a date between 1900 and 9999.').waitFor();
      await settled(() => registerRows(page), before);

      await typeDate(field(form, 'Date'), '2026-07-20');
      await field(form, 'Memo / check #').fill('oat milk');
      await field(form, 'Amount').press('Enter');
      await page.locator('table.register tbody tr').first().filter({ hasText: 'Corner Coffee' }).waitFor();
      await settled(async () => (await registerRows(page))[0], [shortDate('2026-07-20'), 'Corner Coffee · oat milk', `${MINUS}$4.50`, '$6,341.23']);
      await settled(() => tileValue(page, 'Register balance'), '$6,341.23');
      assert.deepEqual(
        [await field(form, 'Description').inputValue(), await field(form, 'Memo / check #').inputValue(), await field(form, 'Amount').inputValue()],
        ['', '', ''],
      );
      assert.equal(await field(form, 'Date').inputValue(), '2026-07-20', 'the date stays for the next entry');
      assert.equal(await field(form, 'Date').evaluate((input) => input === document.activeElement), true, 'the cursor is back in the first field');

      // Incomplete input is ignored without a word.
      await field(form, 'Description').fill('No amount');
      await form.getByRole('button', { name: 'Add', exact: true }).click();
      await settled(async () => (await registerRows(page)).length, before.length + 1);

      await page.locator('table.register tbody tr').first().getByRole('button', { name: 'Delete entry' }).click();
      await page.locator('table.register tbody tr').first().filter({ hasText: 'Mortgage' }).waitFor();
      await settled(() => registerRows(page), before);

      // The cleared mark toggles from the register itself.
      const top = page.locator('table.register tbody tr').first();
      await top.getByRole('button', { name: 'Uncleared — click to clear' }).click();
      await top.getByRole('button', { name: 'Cleared — click to unclear' }).waitFor();
      await settled(() => tileValue(page, 'Outstanding'), `1 payment ${MINUS}$40.00`);
    },
  ],
  [
    'banking: an account is added, kept when the question is answered No, and deleted on Yes',
    async ({ page, url }) => {
      await openBanking(page, url);
      await page.getByRole('button', { name: '+ Add account' }).click();
      await page.getByRole('heading', { name: 'Register — New account' }).waitFor();
      const chosen = page.locator('.account-chips .chip.on');
      assert.equal(await chosen.textContent(), 'New account$0.00');
      const account = page.locator('section.card').filter({ has: page.getByRole('button', { name: 'Delete account' }) });
      assert.equal(await field(account, 'Type').inputValue(), 'Savings');
      assert.equal(await field(account, 'Opening balance').inputValue(), '0');
      await page.locator('table.register').getByText('No transactions yet — add your first entry above.').waitFor();

      await field(account, 'Account name').fill('Card');
      await field(account, 'Type').selectOption('Credit Card');
      // A credit card opens owing money; its balances are in euros once the account is.
      await field(account, 'Opening balance').fill('-250.5');
      await field(account, 'Currency').selectOption('EUR');
      assert.equal(await tileValue(page, 'Register balance'), `${MINUS}€250.50`);
      assert.equal(await chosen.textContent(), `Card${MINUS}€250.50`);
      await card(page, 'Add entry').getByText('Amount').waitFor();
      await card(page, 'Recurring').getByText('Amount (EUR)').waitFor();

      await account.getByRole('button', { name: 'Delete account' }).click();
      assert.equal(await answer(page, 'No'), 'Delete "Card" and its transactions?');
      assert.equal(await chosen.textContent(), `Card${MINUS}€250.50`);

      await account.getByRole('button', { name: 'Delete account' }).click();
      await answer(page, 'Yes');
      await page.getByRole('heading', { name: 'Register — Primary Checking' }).waitFor();
      assert.equal(await chosen.textContent(), 'Primary Checking$6,345.73');
      assert.deepEqual(await page.locator('.account-chips .chip').allTextContents(), [
        'Primary Checking$6,345.73',
        'High-Yield Savings$33,410.00',
        'Barclays Savings£2,006.80',
        '+ Add account',
      ]);

      // With no account left, only the chip row remains.
      for (let left = 3; left > 0; left--) {
        await page.getByRole('button', { name: 'Delete account' }).click();
        await answer(page, 'Yes');
        await page.locator('.account-chips .chip').nth(left).waitFor({ state: 'detached' });
      }
      assert.deepEqual(await page.locator('.account-chips .chip').allTextContents(), ['+ Add account']);
      assert.equal(await page.locator('section.banking section.card').count(), 0);
    },
  ],
];
