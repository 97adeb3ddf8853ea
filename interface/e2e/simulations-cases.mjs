// End-to-end cases of the historical replay and of the plan's one success figure, on the
// preview's sample household.
import assert from 'node:assert/strict';
import { join } from 'node:path';

async function openTab(page, url, name) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name }).click();
}

/** The whole percentage at the start of a text: "91% of …" reads 91. */
function percentIn(text) {
  return Number(/(\d+)%/.exec(text)[1]);
}

export const simulationsCases = [
  [
    'Simulations page: Replay history counts the starting years since 1871, names the hardest and draws them on axes',
    async ({ page, url, shots }) => {
      await openTab(page, url, 'Plan');
      // Spending the sample's savings cannot carry in every market, so some starting years run out.
      await page.getByLabel("Retirement spending / yr (today's $)").fill('150000');
      await page.getByRole('tab', { name: 'Simulations' }).click();
      await page.getByRole('button', { name: 'Replay history' }).click();
      await page.getByRole('button', { name: 'Replay again' }).waitFor();

      const headline = await page.locator('.history-headline').textContent();
      const [, lasted, starts] = headline.match(/^(\d+) of (\d+) starting years since 1871 lasted past 95$/).map(Number);
      assert.ok(lasted < starts, headline);
      // Each start needs the plan's 49 years of data, which runs to 2022: 1871 to 1974.
      assert.equal(starts, 104);
      const worst = await page.locator('.history-worst li').allTextContents();
      assert.ok(worst.length >= 1 && worst.length <= 6, worst.join('\n'));
      assert.match(worst[0], /^Starting in (18|19)\d\d: the money ran out at age \d+ \(in \d{4}\)\.$/);

      const chart = page.locator('.history-range svg');
      const labels = await chart.locator('text.axis-label').allTextContents();
      assert.ok(labels.includes('$0'), labels.join(' | '));
      assert.ok(labels.some((l) => /^age 47\d{4}$/.test(l)), labels.join(' | '));
      assert.ok(labels.some((l) => /^age 95\d{4}$/.test(l)), labels.join(' | '));
      await page.locator('.history-range').getByText(/^Amounts are future dollars/).waitFor();
      const box = await chart.boundingBox();
      assert.ok(box.width > 800, `the chart spans the card (${box.width} px)`);
      await page.screenshot({ path: join(shots, 'simulations-history.png'), fullPage: true });
    },
  ],
  [
    'One success figure: the Overview, the printed summary and the claim-age row of the plan read the same',
    async ({ page, url }) => {
      await page.goto(url);
      const readiness = page.locator('.tile').filter({ has: page.locator('.cap', { hasText: 'Readiness' }) }).locator('.sub');
      await readiness.filter({ hasText: /% of simulated futures/ }).waitFor();
      const overview = percentIn(await readiness.textContent());

      await page.getByRole('tab', { name: 'Retirement' }).click();
      const current = page.locator('.claim-ages tbody tr.current td');
      await current.first().waitFor();
      assert.equal(percentIn(await current.nth(2).textContent()), overview);

      await page.getByRole('tab', { name: 'Plan' }).click();
      await page.getByRole('button', { name: 'Print plan summary…' }).click();
      const staying = page.locator('.summary-tiles .tile').filter({ has: page.locator('.cap', { hasText: 'Simulated staying power' }) });
      assert.equal(percentIn(await staying.locator('.val').textContent()), overview);
      assert.equal(await staying.locator('.sub').textContent(), 'of 400 market futures last to age 95');
    },
  ],
];
