// End-to-end cases of the Goals and Simulations pages on the preview's sample household.
import assert from 'node:assert/strict';
import { join } from 'node:path';

async function openTab(page, url, name) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name }).click();
  // The page comes in a chunk of its own, fetched in the background once the Overview is up.
  await page.locator('[role=tabpanel] > :not(h1)').first().waitFor();
}

function calculator(page) {
  return page.locator('.loan-calculator');
}

/** The calculator's tiles as [caption, value, sub] rows. */
function loanTiles(page) {
  return calculator(page)
    .locator('.tile')
    .evaluateAll((tiles) => tiles.map((t) => [...t.children].map((e) => e.textContent)));
}

const MORTGAGE_NOTE = 'Principal & interest only — property taxes, insurance, and HOA come on top.';

export const goalsCases = [
  [
    'Goals page: the loan calculator opens on a 30-year mortgage of 280,000',
    async ({ page, url, shots }) => {
      await openTab(page, url, 'Goals');
      const loan = calculator(page);
      assert.equal(await loan.getByLabel('What are you financing?').inputValue(), 'mortgage30');
      const fields = ['Price', 'Down payment', 'Rate % / yr', 'Term (months)'];
      assert.deepEqual(await Promise.all(fields.map((f) => loan.getByLabel(f).inputValue())), ['350,000', '70,000', '6.5', '360']);
      assert.deepEqual(await loanTiles(page), [
        ['Monthly payment', '$1,769.79', 'on $280,000 financed'],
        ['Total interest', '$357,125', 'over 360 months'],
        ['All-in cost', '$707,125', 'down payment + every payment'],
      ]);
      await loan.getByText(MORTGAGE_NOTE).waitFor();
      await page.screenshot({ path: join(shots, 'goals.png'), fullPage: true });
    },
  ],
  [
    'Goals page: the car preset prices a typical car and drops the mortgage note; a term of −3 is stored as one month',
    async ({ page, url }) => {
      await openTab(page, url, 'Goals');
      const loan = calculator(page);
      await loan.getByLabel('What are you financing?').selectOption({ label: 'Car — 60-month loan' });
      const fields = ['Price', 'Down payment', 'Rate % / yr', 'Term (months)'];
      assert.deepEqual(await Promise.all(fields.map((f) => loan.getByLabel(f).inputValue())), ['35,000', '5,000', '7', '60']);
      assert.deepEqual((await loanTiles(page))[0], ['Monthly payment', '$594.04', 'on $30,000 financed']);
      assert.equal(await loan.getByText(MORTGAGE_NOTE).count(), 0);

      await loan.getByLabel('Term (months)').fill('-3');
      // Once the field is left it shows what was stored.
      await loan.getByLabel('Term (months)').press('Tab');
      assert.equal(await loan.getByLabel('Term (months)').inputValue(), '1');
      assert.equal((await loanTiles(page))[1][2], 'over 1 months');
      await loan.getByLabel('Rate % / yr').fill('75');
      await loan.getByText('Enter a rate between 0 and 50 percent.').waitFor();
      assert.equal((await loanTiles(page))[1][2], 'over 1 months');
    },
  ],
  [
    'Goals page: a saved down payment becomes a goal on the Goals grid and on the Overview',
    async ({ page, url }) => {
      await openTab(page, url, 'Goals');
      assert.equal(await page.locator('.goal-card').count(), 2);
      await page.getByRole('button', { name: 'Save down payment as a goal' }).click();
      await calculator(page).getByText('Added "House down payment" as a $70,000 goal.').waitFor();

      const added = page.locator('.goal-card').nth(2);
      assert.equal(await added.getByRole('textbox', { name: 'Goal' }).inputValue(), 'House down payment');
      const year = new Date().getFullYear() + 3;
      assert.equal(await added.locator('.goal-progress').textContent(), `$0 of $70,000 · 0% — by ${year}`);

      await page.getByRole('tab', { name: 'Overview' }).click();
      const goals = page.locator('.goal').filter({ hasText: 'House down payment' });
      assert.equal(await goals.locator('.muted').textContent(), '$0 / $70,000');
    },
  ],
  [
    'Simulations page: a run of 1,000 futures shows four tiles and the band',
    async ({ page, url, shots }) => {
      await openTab(page, url, 'Simulations');
      await page.getByText(/^The Overview's success figure comes from 400 fixed futures/).waitFor();
      await page.getByRole('button', { name: 'Run 1,000 futures' }).click();
      await page.getByRole('button', { name: 'Run again' }).waitFor();
      const captions = await page.locator('.sim-tiles .tile .cap').allTextContents();
      assert.deepEqual(captions, ['Success rate', 'If markets disappoint', 'Typical future', 'If markets shine']);
      const sub = await page.locator('.sim-tiles .tile .sub').first().textContent();
      const [, lasted, short] = sub.match(/^(\d+) lasted past 95 · (\d+) fell short$/);
      assert.equal(Number(lasted) + Number(short), 1000);
      const band = await page.locator('.range-of-futures path.band-area').getAttribute('d');
      assert.match(band, /^M0\.0,[\d.]+ (L[\d.]+,[\d.]+ ){97}Z$/);
      const box = await page.locator('.range-of-futures svg').boundingBox();
      assert.ok(box.width > 800, `the chart spans the card (${box.width} px)`);
      await page.screenshot({ path: join(shots, 'simulations.png'), fullPage: true });
    },
  ],
];
