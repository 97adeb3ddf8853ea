// Accessibility and fit of every page: axe-core's rules in both themes, the tab list's keys,
// and the drop-downs and captions at the smallest window.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { axeFindings } from './axe.mjs';
import { cutTexts } from './fit.mjs';

const TABS = ['Overview', 'Banking', 'Retirement', 'Portfolio', 'Goals', 'Plan', 'Simulations', 'Settings'];

async function openPreview(page, url, colorScheme = 'light') {
  await page.emulateMedia({ colorScheme });
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
}

/** Opens a tab and waits until its page has drawn (the Banking page reads its reconciliations). */
async function openTab(page, tab) {
  await page.getByRole('tab', { name: tab }).click();
  await page.locator(`[role=tabpanel][aria-labelledby="tab-${tab === 'Simulations' ? 'sims' : tab.toLowerCase()}"]`).waitFor();
  await page.waitForLoadState('networkidle');
  await page.waitForTimeout(150);
}

export const a11yCases = [
  ...['light', 'dark'].map((theme) => [
    `accessibility: no serious or critical axe finding and no nameless column header on any page, ${theme}`,
    async ({ page, url, shots }) => {
      await openPreview(page, url, theme);
      const found = [];
      for (const tab of TABS) {
        await openTab(page, tab);
        assert.equal(await page.getByRole('heading', { level: 1 }).count(), 1, `${tab}: one level-one heading`);
        // The Retirement page's claim-age table comes once its comparison has run.
        await page.getByText('Comparing…').waitFor({ state: 'hidden', timeout: 30000 });
        for (const line of await axeFindings(page)) found.push(`${tab}: ${line}`);
      }
      await page.screenshot({ path: join(shots, `a11y-settings-${theme}.png`), fullPage: true });
      assert.deepEqual(found, []);
    },
  ]),
  [
    'accessibility: the tab bar is a tab list the arrow, Home and End keys move through',
    async ({ page, url }) => {
      await openPreview(page, url);
      const overview = page.getByRole('tab', { name: 'Overview' });
      await overview.focus();
      const state = () =>
        page.evaluate(() => ({
          focused: document.activeElement?.textContent,
          selected: [...document.querySelectorAll('[role=tab][aria-selected=true]')].map((t) => t.textContent),
          stops: [...document.querySelectorAll('[role=tab]')].filter((t) => t.tabIndex === 0).map((t) => t.textContent),
          heading: document.querySelector('h1')?.textContent,
        }));
      for (const [key, tab, heading] of [
        ['ArrowRight', 'Banking', 'Banking'],
        ['ArrowRight', 'Retirement', 'Retirement'],
        ['End', 'Settings', 'Settings'],
        ['ArrowRight', 'Overview', 'Marla & Teo · joint plan'],
        ['ArrowLeft', 'Settings', 'Settings'],
        ['Home', 'Overview', 'Marla & Teo · joint plan'],
      ]) {
        await page.keyboard.press(key);
        assert.deepEqual(await state(), { focused: tab, selected: [tab], stops: [tab], heading }, key);
      }
      // Tab leaves the tab list for the page: the selected tab is its only stop.
      await page.keyboard.press('Tab');
      assert.notEqual(await page.evaluate(() => document.activeElement?.getAttribute('role')), 'tab');
      await page.keyboard.press('Shift+Tab');
      assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Overview');
    },
  ],
  [
    'fit: a wrapped caption keeps its input level with the row while a field shows its reason',
    async ({ page, url }) => {
      await page.setViewportSize({ width: 900, height: 560 });
      await openPreview(page, url);
      await openTab(page, 'Settings');
      await page.getByLabel('Age', { exact: true }).fill('5');
      const row = page.locator('.row').filter({ has: page.getByLabel('Current annual income (pre-tax)') });
      const tops = await row.locator('input').evaluateAll((inputs) => inputs.map((input) => Math.round(input.getBoundingClientRect().top)));
      assert.equal(new Set(tops).size, 1, `the inputs stand at ${tops.join(', ')}`);
    },
  ],
  ...[
    [900, 560],
    [1200, 760],
  ].map(([width, height]) => [
    `fit: at ${width}×${height} no drop-down or caption on any page cuts its text, and nothing scrolls sideways`,
    async ({ page, url }) => {
      await page.setViewportSize({ width, height });
      await openPreview(page, url);
      const found = [];
      for (const tab of TABS) {
        await openTab(page, tab);
        for (const line of await cutTexts(page)) found.push(`${tab}: ${line}`);
        const sideways = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
        if (sideways > 0) found.push(`${tab}: the page scrolls ${sideways} px sideways`);
      }
      assert.deepEqual(found, []);
    },
  ]),
];
