// End-to-end cases of the Retirement and Portfolio pages on the preview's sample household.
import assert from 'node:assert/strict';
import { join } from 'node:path';

async function openTab(page, url, name) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name }).click();
  // The page comes in a chunk of its own, fetched in the background once the Overview is up.
  await page.locator('[role=tabpanel] > :not(h1)').first().waitFor();
}

const card = (page, title) => page.locator('section.card').filter({ has: page.getByRole('heading', { name: title, exact: true }) });
const accountRows = (page) => page.locator('.account-row');
/** The row whose first text field holds `text` (fields hold their text as a property, not an attribute). */
async function rowHolding(rows, text) {
  const index = await rows.evaluateAll(
    (all, wanted) => all.findIndex((row) => row.querySelector('input[type="text"]')?.value === wanted),
    text,
  );
  if (index < 0) throw new Error(`no row holds ${text}`);
  return rows.nth(index);
}

const accountRow = (page, label) => rowHolding(accountRows(page), label);
/** How many account rows hold `label`. */
const accountsNamed = (page, label) =>
  accountRows(page).evaluateAll((all, wanted) => all.filter((row) => row.querySelector('input[type="text"]')?.value === wanted).length, label);

/** The claim-age table as rows of cell texts. */
function claimRows(page) {
  return card(page, 'When should you claim?')
    .locator('tbody tr')
    .evaluateAll((rows) => rows.map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent)));
}

/** Answers the page's yes/no question and returns the question's text. */
async function answer(page, yes) {
  const dialog = page.locator('dialog.confirm');
  await dialog.waitFor();
  const question = await dialog.locator('p').textContent();
  await dialog.getByRole('button', { name: yes ? 'Yes' : 'No' }).click();
  await dialog.waitFor({ state: 'detached' });
  return question;
}

const holding = (page, ticker) => rowHolding(page.locator('.holdings tbody tr'), ticker);
const holdingsNamed = (page, ticker) =>
  page.locator('.holdings tbody tr').evaluateAll((all, wanted) => all.filter((row) => row.querySelector('input[type="text"]')?.value === wanted).length, ticker);

async function sell(page, ticker, { shares, price, destination }) {
  await (await holding(page, ticker)).getByRole('button', { name: 'Sell…' }).click();
  const panel = page.locator('.sale-panel');
  await panel.getByRole('heading', { name: `Sell ${ticker}` }).waitFor();
  if (shares !== undefined) await panel.getByLabel(/^Shares \(you hold /).fill(String(shares));
  if (price !== undefined) await panel.getByLabel('Sale price / share').fill(String(price));
  await panel.getByLabel('Deposit proceeds into').selectOption({ label: destination });
  return panel;
}

export const retirementCases = [
  [
    'Retirement page: an empty account goes at once; one with a balance asks, and No keeps it',
    async ({ page, url }) => {
      await openTab(page, url, 'Retirement');
      assert.equal(await accountRows(page).count(), 5);
      await page.getByRole('button', { name: '+ Add account' }).click();
      await page.getByRole('button', { name: 'Remove New account' }).click();
      await page.getByRole('button', { name: 'Remove New account' }).waitFor({ state: 'detached' });
      assert.equal(await page.locator('dialog.confirm').count(), 0);

      await page.getByRole('button', { name: 'Remove Roth IRA' }).click();
      assert.equal(await answer(page, false), 'Remove "Roth IRA" ($52,300) from the plan?');
      assert.equal(await accountsNamed(page, 'Roth IRA'), 1);
      // The question defaults to No: Enter keeps the account too.
      await page.getByRole('button', { name: 'Remove Roth IRA' }).click();
      await page.locator('dialog.confirm').waitFor();
      await page.keyboard.press('Enter');
      await page.locator('dialog.confirm').waitFor({ state: 'detached' });
      assert.equal(await accountsNamed(page, 'Roth IRA'), 1);
      await page.getByRole('button', { name: 'Remove Roth IRA' }).click();
      await answer(page, true);
      await page.getByRole('button', { name: 'Remove Roth IRA' }).waitFor({ state: 'detached' });
      assert.equal(await accountRows(page).count(), 4);
    },
  ],
  [
    'Retirement page: the match hides for a Roth account and comes back with its value; the home code stores no currency',
    async ({ page, url }) => {
      await openTab(page, url, 'Retirement');
      const row = await accountRow(page, '401(k) Traditional');
      assert.equal(await row.getByLabel('Employer match %').inputValue(), '4');
      await row.getByLabel('Tax treatment').selectOption('roth');
      assert.equal(await row.getByLabel('Employer match %').count(), 0);
      await row.getByLabel('Tax treatment').selectOption({ label: 'Traditional (pre-tax)' });
      assert.equal(await row.getByLabel('Employer match %').inputValue(), '4');

      await row.getByLabel('Currency').selectOption('GBP');
      await row.getByLabel('Currency').selectOption('USD');
      assert.equal(await row.getByLabel('Currency').inputValue(), 'USD');
      // An account without a currency of its own follows the plan's: after a change of the
      // home currency it reads EUR, where one that had stored USD would still read USD.
      await page.getByRole('tab', { name: 'Settings' }).click();
      await card(page, 'Market assumptions').getByLabel('Currency').selectOption('EUR');
      await page.getByRole('tab', { name: 'Retirement' }).click();
      assert.equal(await (await accountRow(page, '401(k) Traditional')).getByLabel('Currency').inputValue(), 'EUR');
      assert.equal(await (await accountRow(page, '401(k) Roth')).getByLabel('Currency').inputValue(), 'EUR');
    },
  ],
  [
    'Retirement page: the claim-age table marks 67 as the plan, and Plan on 62 adopts 62 with the same futures',
    async ({ page, url, context, shots }) => {
      await openTab(page, url, 'Retirement');
      const claim = card(page, 'When should you claim?');
      // "Comparing…" shows while the futures run, which may be over before the page is looked at
      // (the unit tests of the page check it); the rows are what this case reads.
      await claim.locator('tbody tr').first().waitFor();
      const header = await claim.locator('thead th').allTextContents();
      assert.deepEqual(header, ['Claim at', "Monthly benefit (today's $)", 'Futures lasting to 95', 'Median ending balance', 'Actions']);
      const before = await claimRows(page);
      assert.deepEqual(
        before.map((r) => [r[0], r[1], r[4]]),
        [
          ['62', '$1,470', 'Plan on 62'],
          ['67 · current plan', '$2,100', ''],
          ['70', '$2,604', 'Plan on 70'],
        ],
      );
      for (const r of before) {
        assert.match(r[2], /^\d{1,3}%$/);
        assert.match(r[3], /^\$[\d,]+$/);
      }
      assert.equal(await claim.locator('tr.current').count(), 1);
      await page.screenshot({ path: join(shots, 'retirement.png'), fullPage: true });

      await claim.getByRole('button', { name: 'Plan on 62' }).click();
      const social = card(page, 'Social Security');
      assert.equal(await social.getByLabel('Claim age').inputValue(), '62');
      assert.equal(await social.getByLabel("Estimated monthly benefit (today's $)").inputValue(), '1,470');
      assert.equal((await claimRows(page))[0][0], '62 · current plan');
      // The comparison reruns on the changed plan; scaled back from 62 the benefits are the
      // same, so are the futures, and so are the figures.
      await page.waitForTimeout(1500);
      const after = await claimRows(page);
      assert.deepEqual(
        after.map((r) => r.slice(1, 4)),
        before.map((r) => r.slice(1, 4)),
      );
      assert.deepEqual(after.map((r) => r[4]), ['', 'Plan on 67', 'Plan on 70']);

      // The agency's address opens outside the app: a new window in the preview.
      await context.route('https://ssa.gov/**', (route) => route.fulfill({ status: 200, contentType: 'text/plain', body: 'agency' }));
      const here = page.url();
      const [popup] = await Promise.all([context.waitForEvent('page'), social.getByRole('link', { name: 'ssa.gov/myaccount' }).click()]);
      await popup.waitForLoadState();
      assert.equal(popup.url(), 'https://ssa.gov/myaccount');
      assert.equal(page.url(), here);
    },
  ],
  [
    'Retirement page: other income reads "1,500" as 1500 and "1.234,56" as 1234.56, and refuses a negative amount',
    async ({ page, url }) => {
      await openTab(page, url, 'Retirement');
      const other = card(page, 'Social Security').getByLabel('Part-time / Other');
      await other.fill('1,500');
      // The Plan page's gap and the Overview read the stored amount; here the field keeps the text.
      assert.equal(await other.inputValue(), '1,500');
      await other.fill('-200');
      await card(page, 'Social Security').getByText('Enter an amount between 0 and 1,000,000,000,000.').waitFor();
      assert.equal(await other.getAttribute('aria-invalid'), 'true');
      // Leaving and returning shows what was stored: the last accepted amount.
      await page.getByRole('tab', { name: 'Portfolio' }).click();
      await page.getByRole('tab', { name: 'Retirement' }).click();
      assert.equal(await card(page, 'Social Security').getByLabel('Part-time / Other').inputValue(), '1500');
      await card(page, 'Social Security').getByLabel('Part-time / Other').fill('1.234,56');
      await page.getByRole('tab', { name: 'Portfolio' }).click();
      await page.getByRole('tab', { name: 'Retirement' }).click();
      assert.equal(await card(page, 'Social Security').getByLabel('Part-time / Other').inputValue(), '1234.56');
    },
  ],
  [
    'Portfolio page: a sale into a bank register, pressed twice, credits it once, uncleared',
    async ({ page, url, shots }) => {
      await openTab(page, url, 'Portfolio');
      await page.getByRole('heading', { name: 'Stock holdings' }).waitFor();
      const panel = await sell(page, 'VOO', { shares: 4, destination: 'Primary Checking (register credit)' });
      await page.screenshot({ path: join(shots, 'portfolio.png'), fullPage: true });
      await panel.getByRole('button', { name: 'Record sale — $2,008.00' }).dblclick();
      const message = page.getByRole('status');
      assert.equal(
        await message.textContent(),
        'Recorded: sold 4 VOO for $2,008.00 → Primary Checking (uncleared until it settles). 76 shares remain.',
      );
      assert.equal(await page.locator('.sale-panel').count(), 0);
      assert.equal(await (await holding(page, 'VOO')).getByLabel('Shares').inputValue(), '76');

      await page.getByRole('tab', { name: 'Banking' }).click();
      const sold = page.locator('table.register tbody tr').filter({ hasText: 'Sold 4 VOO @ $502.00' });
      await sold.first().waitFor();
      assert.equal(await sold.count(), 1);
      assert.equal(await sold.getByRole('button', { name: 'Uncleared — click to clear' }).count(), 1);
      assert.equal(await sold.locator('td.num').first().textContent(), '+$2,008.00');
      assert.match(await sold.textContent(), /stock sale/);
      const outstanding = await page.locator('.tile').filter({ hasText: 'Outstanding' }).locator('.val').textContent();
      // The sale is the one uncleared deposit, beside the sample's two uncleared payments.
      assert.equal(outstanding, '2 payments \u2212$1,890.00 · 1 deposit +$2,008.00');
    },
  ],
  [
    'Portfolio page: selling more than held into a taxable account closes the position and raises its balance',
    async ({ page, url }) => {
      await openTab(page, url, 'Retirement');
      await page.getByRole('button', { name: '+ Add account' }).click();
      const row = await accountRow(page, 'New account');
      await row.getByLabel('Account name').fill('Brokerage');
      await row.getByLabel('Tax treatment').selectOption('taxable');
      await row.getByLabel('Balance').fill('1000');

      await page.getByRole('tab', { name: 'Portfolio' }).click();
      const panel = await sell(page, 'MSFT', { shares: 75, price: 400, destination: 'Brokerage (balance)' });
      await panel.getByRole('button', { name: 'Record sale — $24,000.00' }).click();
      assert.equal(
        await page.getByRole('status').textContent(),
        'Recorded: sold 60 MSFT for $24,000.00 → Brokerage (uncleared until it settles). Position closed.',
      );
      assert.equal(await holdingsNamed(page, 'MSFT'), 0);

      await page.getByRole('tab', { name: 'Retirement' }).click();
      assert.equal(await (await accountRow(page, 'Brokerage')).getByLabel('Balance').inputValue(), '25,000');
    },
  ],
];
