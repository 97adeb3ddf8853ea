// The browser preview holding a given household, imported through Settings as a user restores a
// backup; shared by the benchmarks that measure the pages at scale.
import { withPreview } from './preview-browser.mjs';

/** Runs `measure(page)` on the preview after importing `household`; closes everything after. */
export function withPreviewHousehold(household, measure) {
  return withPreview(async ({ browser, url }) => {
    const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
    await page.goto(url);
    await page.getByRole('tab', { name: 'Settings' }).click();
    await page.getByTestId('backup-chooser').setInputFiles({
      name: 'household.json',
      mimeType: 'application/json',
      buffer: Buffer.from(JSON.stringify(household)),
    });
    await page.locator('dialog.confirm').getByRole('button', { name: 'Yes', exact: true }).click();
    await page.getByRole('status').filter({ hasText: 'Imported successfully.' }).waitFor({ timeout: 300_000 });
    await page.getByRole('tab', { name: 'Overview' }).click();
    return measure(page);
  });
}
