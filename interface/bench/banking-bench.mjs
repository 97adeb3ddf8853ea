// The Banking page at scale in the browser preview (Debian's Chromium): a household of 20,000
// register entries is imported through Settings, then the Banking tab is opened, cleared marks
// toggled and "Add entry" typed into, each timed inside the page to the painted frame.
//   node bench/banking-bench.mjs        (after `npx vite build`)
import { measureBanking, report, scaleHousehold } from './banking-scale.mjs';
import { withPreview } from './preview-browser.mjs';

await withPreview(async ({ browser, url }) => {
  const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
  await page.goto(url);
  await page.getByRole('tab', { name: 'Settings' }).click();
  await page.getByTestId('backup-chooser').setInputFiles({
    name: 'household.json',
    mimeType: 'application/json',
    buffer: Buffer.from(JSON.stringify(scaleHousehold())),
  });
  const question = page.locator('dialog.confirm');
  await question.getByRole('button', { name: 'Yes', exact: true }).click();
  await page.getByRole('status').filter({ hasText: 'Imported successfully.' }).waitFor({ timeout: 120_000 });
  await page.getByRole('tab', { name: 'Overview' }).click();
  const figures = await measureBanking((script) => page.evaluate(`(async () => { ${script} })()`));
  console.log(report('browser preview (Chromium)', figures));
});
