// The register's search on 100,000 entries in the browser preview (Debian's Chromium): the
// household is imported through Settings, then each search and order is timed in the page.
//   node bench/register-search-bench.mjs        (after `npx vite build`)
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveStatic } from '../e2e/serve.mjs';
import { scaleHousehold } from './banking-scale.mjs';
import { measureSearch, report, SEARCH_ENTRIES } from './register-search.mjs';

const dist = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'dist');
if (!existsSync(join(dist, 'index.html'))) {
  console.error('interface/dist is missing: run `npx vite build` in interface/ first');
  process.exit(2);
}

const server = await serveStatic(dist);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless', '--no-sandbox', '--disable-gpu'] });
try {
  const page = await browser.newPage({ viewport: { width: 1200, height: 900 } });
  await page.goto(server.url);
  await page.getByRole('tab', { name: 'Settings' }).click();
  await page.getByTestId('backup-chooser').setInputFiles({
    name: 'household.json',
    mimeType: 'application/json',
    buffer: Buffer.from(JSON.stringify(scaleHousehold(SEARCH_ENTRIES))),
  });
  await page.locator('dialog.confirm').getByRole('button', { name: 'Yes', exact: true }).click();
  await page.getByRole('status').filter({ hasText: 'Imported successfully.' }).waitFor({ timeout: 300_000 });
  const figures = await measureSearch((script) => page.evaluate(`(async () => { ${script} })()`));
  console.log(report('browser preview (Chromium, the snapshot filtered in the page)', figures));
} finally {
  await browser.close();
  await server.close();
}
