// End-to-end cases of the Plan page and its printed summary on the preview's sample household.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { checkSampleSummaryPdf, checkShortRowsPrinted } from './plan-summary-check.mjs';
import { pdfPages, pdfPageSize } from './pdf.mjs';

const SENTENCE = (year) =>
  `Retiring in ${year + 15} at age 62 with about $1,678,484, spending $72,000 a year in today's dollars, your money lasts past age 95.`;
const HINT = /^Lump sums in or out/;

async function openPlan(page, url) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name: 'Plan' }).click();
  await page.getByRole('button', { name: 'Print plan summary…' }).waitFor();
}

function tileValue(page, caption) {
  return page.locator('.tile').filter({ has: page.locator('.cap', { hasText: caption }) }).locator('.val').textContent();
}

/** Resolves once the focus is on the element of `text`: the layer moves it after its next paint. */
function focusLandsOn(page, text) {
  return page.waitForFunction((wanted) => document.activeElement?.textContent === wanted, text, { timeout: 5000 });
}

/** The year the page projects from: the browser's local calendar year. */
function baseYear(page) {
  return page.evaluate(() => new Date().getFullYear());
}

/** Prints the page's print media to a PDF file of the given paper. */
async function printToFile(page, format, folder) {
  const file = join(folder, `summary-${format}.pdf`);
  writeFileSync(file, await page.pdf({ format }));
  return file;
}

export const planCases = [
  [
    'Plan page: states the sample household’s plan, its real spending and the years ahead',
    async ({ page, url, shots }) => {
      await openPlan(page, url);
      const year = await baseYear(page);
      assert.equal(await page.locator('.plan-sentence-text').textContent(), SENTENCE(year));
      assert.equal(
        await page.locator('.actual-detail').textContent(),
        'from 15 register entries over 71 days (3 transfers between your own accounts excluded). Your plan assumes $72,000/yr — 82% more than the register shows.',
      );
      assert.match(await page.locator('.actual-thin').textContent(), /^Too little register to plan on yet/);
      assert.equal(await page.getByRole('button', { name: /^Use / }).count(), 0);
      assert.equal(await page.locator('.actual-monthly').textContent(), '$3,303.07/mo ≈ $39,637/yr');
      const health = page.locator('section.card').filter({ has: page.getByRole('heading', { name: 'Health insurance before Medicare' }) });
      assert.match(await health.textContent(), /Retiring at 62 leaves 3 years before Medicare starts at 65 \(your partner needs their own coverage until their 65 too\)\. .* roughly \$36,000 per person/);
      const rows = page.locator('.year-table tbody tr');
      assert.equal(await rows.count(), 49);
      const retirement = rows.filter({ has: page.locator('td', { hasText: /^62$/ }) });
      assert.equal(await retirement.getAttribute('class'), 'retire');
      assert.deepEqual(await retirement.locator('td').allTextContents(), [
        String(year + 15), '62', 'Go-go', '$112,174', '—', '$112,174', '$1,087,027', '$452,460', '$138,997', '$1,678,484',
      ]);
      assert.equal(await rows.last().locator('td').last().textContent(), '$6,549,990');
      await page.screenshot({ path: join(shots, 'plan.png'), fullPage: true });
    },
  ],
  [
    'Plan page: "+ Add event" replaces the hint with an outflow of 10,000 five years ahead, and the projection counts it',
    async ({ page, url }) => {
      await openPlan(page, url);
      const year = await baseYear(page);
      await page.getByText(HINT).waitFor();
      await page.getByRole('button', { name: '+ Add event' }).click();
      assert.equal(await page.getByText(HINT).count(), 0);
      assert.equal(await page.getByLabel('Year', { exact: true }).inputValue(), String(year + 5));
      assert.equal(await page.getByLabel('Direction').inputValue(), 'outflow');
      assert.equal(await page.getByLabel('Direction').locator('option:checked').textContent(), 'Money out');
      assert.equal(await page.getByLabel('Amount').inputValue(), '10,000');
      assert.equal(await page.getByLabel('What is it?').inputValue(), 'New event');
      // 10,000 in today's money is 11,592.74 five years of 3% inflation later.
      const row = page.locator('.year-table tbody tr').filter({ has: page.locator('td', { hasText: new RegExp(`^${year + 5}$`) }) });
      assert.equal(await row.locator('td').nth(3).textContent(), '$11,593');
    },
  ],
  [
    'Plan page: "Use …/yr in the plan" is offered once the register is long enough, puts its spending into the plan, and the Overview follows',
    async ({ page, url }) => {
      await page.goto(url);
      await page.getByRole('heading', { level: 1 }).waitFor();
      assert.equal(await tileValue(page, 'Your gap'), '$72,000/yr');
      // The sample's 15 spending entries are too few to plan on: five more make twenty.
      await page.getByRole('tab', { name: 'Banking' }).click();
      const form = page.locator('section.card').filter({ has: page.getByRole('heading', { name: 'Add entry', exact: true }) });
      for (const day of [10, 12, 14, 16, 18]) {
        await form.getByLabel('Date', { exact: true }).fill(`2026-06-${day}`);
        await form.getByLabel('Description', { exact: true }).fill('Farm stand');
        await form.getByLabel('Amount', { exact: true }).fill('120');
        await form.getByLabel('Amount', { exact: true }).press('Enter');
        await page.locator('table.register tbody tr').filter({ hasText: 'Farm stand' }).nth(day / 2 - 5).waitFor();
      }
      await page.getByRole('tab', { name: 'Plan' }).click();
      const use = page.getByRole('button', { name: /^Use \$[\d,]+\/yr in the plan$/ });
      const annual = (await use.textContent()).match(/\$([\d,]+)/)[1];
      assert.equal(await page.locator('.actual-thin').count(), 0);
      await use.click();
      await page.getByText(new RegExp(`Your plan assumes \\$${annual}/yr — close to reality\\.$`)).waitFor();
      assert.equal(await page.getByLabel("Retirement spending / yr (today's $)").inputValue(), annual);
      await page.getByRole('tab', { name: 'Overview' }).click();
      assert.equal(await tileValue(page, 'Your gap'), `$${annual}/yr`);
    },
  ],
  [
    'Plan page: the printed summary is the summary alone on one Letter and one A4 page, dated by the local calendar',
    async ({ context, url, shots }) => {
      // Fourteen hours east of Greenwich the local date runs ahead of the UTC one for most of the day.
      const timeZone = 'Pacific/Kiritimati';
      const local = await context.browser().newContext({ viewport: { width: 1200, height: 760 }, timezoneId: timeZone });
      try {
        const page = await local.newPage();
        const problems = [];
        page.on('pageerror', (error) => problems.push(error.message));
        await page.goto(url);
        await page.getByRole('heading', { level: 1 }).waitFor();
        const netWorth = await tileValue(page, 'Net worth');
        await page.getByRole('tab', { name: 'Plan' }).click();
        await page.getByRole('button', { name: 'Print plan summary…' }).click();
        const dialog = page.getByRole('dialog', { name: 'Financial plan summary' });
        await dialog.waitFor();
        await focusLandsOn(page, 'Print / Save as PDF');

        const prepared = new Intl.DateTimeFormat('en-US', { month: 'long', day: 'numeric', year: 'numeric', timeZone }).format(new Date());
        assert.equal(await dialog.locator('.summary-header p').first().textContent(), `Marla & Teo · prepared ${prepared}`);
        assert.equal(await dialog.locator('.summary-total td').last().textContent(), netWorth);

        await page.evaluate(() => {
          window.__printCalls = 0;
          window.print = () => void window.__printCalls++;
        });
        await page.getByRole('button', { name: 'Print / Save as PDF' }).click();
        assert.equal(await page.evaluate(() => window.__printCalls), 1);
        await page.screenshot({ path: join(shots, 'plan-summary.png') });

        const folder = mkdtempSync(join(tmpdir(), 'tallowmere-print-'));
        await page.emulateMedia({ media: 'print' });
        const year = await baseYear(page);
        for (const format of ['Letter', 'A4']) {
          checkSampleSummaryPdf(await printToFile(page, format, folder), { netWorth, prepared, year });
        }
        await page.emulateMedia({ media: 'screen' });

        await page.keyboard.press('Escape');
        assert.equal(await dialog.count(), 0);
        await focusLandsOn(page, 'Print plan summary…');
        assert.deepEqual(problems, []);
      } finally {
        await local.close();
      }
    },
  ],
  [
    'Plan page: the summary asks for Letter for a US household and A4 for a euro household on a British computer',
    async ({ context, url }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-paper-'));
      const printed = async (locale, currency) => {
        const local = await context.browser().newContext({ viewport: { width: 1200, height: 760 }, locale });
        try {
          const page = await local.newPage();
          await page.goto(url);
          await page.getByRole('heading', { level: 1 }).waitFor();
          if (currency) {
            await page.getByRole('tab', { name: 'Settings' }).click();
            await page.getByRole('combobox', { name: 'Currency' }).first().selectOption(currency);
          }
          await page.getByRole('tab', { name: 'Plan' }).click();
          await page.getByRole('button', { name: 'Print plan summary…' }).click();
          await page.emulateMedia({ media: 'print' });
          const file = join(folder, `paper-${locale}.pdf`);
          // The paper the page asks for, as a print dialog takes it.
          writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
          return file;
        } finally {
          await local.close();
        }
      };
      const letter = await printed('en-US');
      assert.match(pdfPageSize(letter), /\(letter\)$/);
      assert.equal(pdfPages(letter), 1);
      const a4 = await printed('en-GB', 'EUR');
      assert.match(pdfPageSize(a4), /\(A4\)$/);
      assert.equal(pdfPages(a4), 1);
    },
  ],
  [
    'Plan page: short years keep their pale red on paper, and the first short year is a milestone',
    async ({ page, url }) => {
      await openPlan(page, url);
      await page.getByLabel("Retirement spending / yr (today's $)").fill('400000');
      await page.getByRole('button', { name: 'Print plan summary…' }).click();
      const shortAges = await page.locator('.plan-summary tr.short td:nth-child(2)').allTextContents();
      const firstShort = await page.locator('.year-table tr.short td:nth-child(2)').first().textContent();
      assert.equal(shortAges[0], firstShort);
      await page.emulateMedia({ media: 'print' });
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-print-'));
      checkShortRowsPrinted(await printToFile(page, 'Letter', folder));
    },
  ],
];
