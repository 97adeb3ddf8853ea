// The preview's end-to-end cases: each gets a fresh browser context (empty local storage).
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

async function openPreview(page, url, colorScheme = 'light') {
  await page.emulateMedia({ colorScheme });
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
}

function tile(page, caption) {
  return page.locator('.tile').filter({ has: page.locator('.cap', { hasText: caption }) });
}

export const cases = [
  [
    'the build loads the store, the database, the preview and every page but the Overview as their own chunks',
    async ({ dist }) => {
      const files = readdirSync(join(dist, 'assets'));
      const pages = ['BankingPage', 'RetirementPage', 'PortfolioPage', 'GoalsPage', 'PlanPage', 'SimulationsPage', 'SettingsPage'];
      for (const name of ['store', 'shell-db', 'sql', 'mock-client', 'sample-data', 'xlsx-io', ...pages]) {
        assert.ok(
          files.some((file) => file.startsWith(`${name}-`) && file.endsWith('.js')),
          `no chunk named ${name} in ${files.join(', ')}`,
        );
      }
      // The first screen parses the entry alone: it imports no chunk before it runs, and the
      // page names none to fetch beside it.
      const entry = files.filter((file) => /^index-.*\.js$/.test(file));
      assert.equal(entry.length, 1, `one entry chunk, not ${entry.join(', ')}`);
      const source = readFileSync(join(dist, 'assets', entry[0]), 'utf8');
      assert.deepEqual(source.match(/^import\b.*$/gm) ?? [], []);
      assert.doesNotMatch(readFileSync(join(dist, 'index.html'), 'utf8'), /modulepreload/);
    },
  ],
  [
    'a start that cannot load its data shows the error screen',
    async ({ page, url, shots }) => {
      await page.route('**/assets/mock-client-*.js', (route) => route.abort());
      await page.goto(url);
      const message = page.locator('.opening p.bad');
      await message.waitFor();
      // Plain words on the screen; the module loader's own text goes to the console.
      assert.equal(
        await message.textContent(),
        'Something went wrong opening your data: something unexpected went wrong (the details are in the console)',
      );
      await page.getByRole('button', { name: 'Try again' }).waitFor();
      await page.getByRole('img', { name: 'Tallowmere' }).waitFor();
      await page.screenshot({ path: join(shots, 'start-error.png') });
    },
    { expectErrors: true },
  ],
  [
    'the smallest window still shows the frame and the tiles unclipped',
    async ({ page, url, shots }) => {
      await page.setViewportSize({ width: 900, height: 560 });
      await openPreview(page, url);
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.equal(overflow, 0);
      await page.locator('path.band-area').waitFor();
      await page.screenshot({ path: join(shots, 'overview-900.png'), fullPage: true });
    },
  ],
  [
    'the preview opens on the sample household',
    async ({ page, url, shots }) => {
      await openPreview(page, url);
      assert.equal(await page.title(), 'Tallowmere');
      assert.equal(await page.locator('.mode-chip').textContent(), 'Browser preview — sample data');
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Marla & Teo · joint plan');
      assert.equal(await tile(page, 'Net worth').locator('.val').textContent(), '$409,444');
      const tabs = await page.getByRole('tab').allTextContents();
      assert.deepEqual(tabs, ['Overview', 'Banking', 'Retirement', 'Portfolio', 'Goals', 'Plan', 'Simulations', 'Settings']);
      // Eight invented months and today's point.
      const history = await page.locator('path.history-line').getAttribute('d');
      assert.equal(history.split(' ').length, 9);
      await page.locator('path.band-area').waitFor();
      const readiness = await tile(page, 'Readiness').locator('.val').textContent();
      assert.match(readiness, /^(On track|Close|Behind)$/);
      assert.match(await tile(page, 'Readiness').locator('.sub').textContent(), /^\d+% of simulated futures last to 95$/);
      assert.match(await tile(page, 'Your gap').locator('.val').textContent(), /^(\$[\d,]+\/yr|None)$/);
      assert.equal(await tile(page, 'Bank accounts').locator('.sub').textContent(), '3 register accounts');
      await page.screenshot({ path: join(shots, 'overview-light.png'), fullPage: true });
    },
  ],
  [
    'after a reset the Overview offers the sample plan, and loading it brings the household back',
    async ({ page, url, shots }) => {
      await openPreview(page, url);
      await page.getByRole('tab', { name: 'Settings' }).click();
      await page.getByRole('button', { name: 'Reset everything' }).click();
      await page.locator('dialog.confirm').getByRole('button', { name: 'Yes' }).click();
      await page.getByRole('tab', { name: 'Overview' }).click();
      await page.getByText('Starting fresh?').waitFor();
      assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Your plan');
      assert.equal(await tile(page, 'Readiness').locator('.val').textContent(), 'Not set up');
      assert.equal(await tile(page, 'Your gap').locator('.val').textContent(), '—');
      await page.getByText('add retirement spending to make this chart mean something').waitFor();
      await page.screenshot({ path: join(shots, 'overview-fresh.png'), fullPage: true });
      await page.getByRole('button', { name: 'Load sample data' }).click();
      await page.getByRole('heading', { name: 'Marla & Teo · joint plan' }).waitFor();
      assert.equal(await page.getByText('Starting fresh?').count(), 0);
      assert.equal(await tile(page, 'Net worth').locator('.val').textContent(), '$409,444');
    },
  ],
  [
    'a tile opens its tab',
    async ({ page, url }) => {
      await openPreview(page, url);
      await page.getByRole('button', { name: /^Bank accounts ?\$[\d,]+.* — open the Banking tab$/ }).click();
      assert.equal(await page.locator('.tabs button.on').textContent(), 'Banking');
    },
  ],
  [
    'the theme toggle switches and the choice survives a reload',
    async ({ page, url, shots }) => {
      await openPreview(page, url, 'light');
      const root = page.locator('html');
      assert.equal(await root.getAttribute('data-theme'), 'light');
      await page.getByRole('button', { name: 'Switch to dark mode' }).click();
      assert.equal(await root.getAttribute('data-theme'), 'dark');
      assert.equal(await page.evaluate(() => localStorage.getItem('tallowmere_theme')), 'dark');
      await page.reload();
      await page.getByRole('heading', { level: 1 }).waitFor();
      assert.equal(await root.getAttribute('data-theme'), 'dark');
      await page.getByRole('button', { name: 'Switch to light mode' }).waitFor();
      await page.locator('path.band-area').waitFor();
      await page.screenshot({ path: join(shots, 'overview-dark.png'), fullPage: true });
    },
  ],
  [
    'the stored theme is on the page before any module has run',
    async ({ page, context, url }) => {
      await context.addInitScript(() => localStorage.setItem('tallowmere_theme', 'dark'));
      await page.route('**/assets/index-*.js', (route) => route.abort());
      await page.goto(url);
      assert.equal(await page.locator('html').getAttribute('data-theme'), 'dark');
    },
    { expectErrors: true },
  ],
  [
    'with no stored choice the theme follows the system scheme',
    async ({ page, url }) => {
      await openPreview(page, url, 'dark');
      assert.equal(await page.locator('html').getAttribute('data-theme'), 'dark');
      await page.emulateMedia({ colorScheme: 'light' });
      await page.waitForFunction(() => document.documentElement.dataset.theme === 'light');
    },
  ],
];
