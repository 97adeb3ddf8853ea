// The printed plan summary from the real shell. "Print / Save as PDF" asks the shell to print
// on the household's paper (WebKit sizes a printed page from GTK's print setup, never from the
// page's @page rule); with TALLOWMERE_TEST_PRINT_DIR set the shell writes a PDF instead of
// showing the dialog. One launch prints twice: the sample household in dollars, then in euros
// on a British computer.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { checkSampleSummaryPdf } from '../../interface/e2e/plan-summary-check.mjs';
import { pdfPages, pdfPageSize, pdfText } from '../../interface/e2e/pdf.mjs';
import { artifactsDir, makeProfile, waitFor } from './lib/app.mjs';
import { test } from './lib/harness.mjs';
import { clickByText, openTab, pressButton, readOverview, setField, withApp } from './page.mjs';

const SAMPLE_HEADING = 'Marla & Teo · joint plan';

/** Letter for the household in dollars, A4 for the one in euros on a British computer. */
const PAPERS = [
  { currency: 'USD', name: 'letter', points: [612, 792] },
  { currency: 'EUR', name: 'a4', points: [595, 842] },
];

/**
 * A British locale compiled into the profile: the machine may carry only C locales, and WebKit
 * takes the page's language from the process locale (a C locale reads as en-US).
 */
function britishLocale(profile) {
  const folder = join(profile.root, 'locale');
  mkdirSync(folder, { recursive: true });
  try {
    execFileSync('localedef', ['-i', 'en_GB', '-f', 'UTF-8', join(folder, 'en_GB.UTF-8')], { stdio: 'pipe' });
  } catch (error) {
    throw new Error(`cannot compile the en_GB locale (package locales): ${error.stderr ?? error.message}`);
  }
  return { LOCPATH: folder, LANG: 'en_GB.UTF-8' };
}

/** The PDFs the print operation has written completely (pdfinfo can read them). */
function printedFiles(folder) {
  const names = existsSync(folder) ? readdirSync(folder).filter((file) => file.endsWith('.pdf')) : [];
  return names.map((name) => join(folder, name)).filter((file) => {
    try {
      pdfPageSize(file);
      return statSync(file).size > 0;
    } catch {
      return false; // still being written
    }
  });
}

/** The page size in whole points, [width, height]. */
function pagePoints(file) {
  const [, width, height] = pdfPageSize(file).match(/^([\d.]+) x ([\d.]+) pts/);
  return [Math.round(Number(width)), Math.round(Number(height))];
}

test('plan: the summary prints on the household\'s paper, one page holding only the summary', async (ctx) => {
  const profile = makeProfile('plan');
  try {
    await withApp(ctx, profile, async (app) => {
      await waitFor(() => readOverview(app), { what: 'the Overview', timeout: 20000 });
      await pressButton(app, 'Load sample data');
      const sample = await waitFor(async () => {
        const shown = await readOverview(app);
        return shown?.heading === SAMPLE_HEADING && shown;
      }, { what: 'the sample household', timeout: 20000 });
      const netWorth = sample.tiles['Net worth'].value;
      const year = new Date().getFullYear();
      const prepared = new Intl.DateTimeFormat('en-US', { month: 'long', day: 'numeric', year: 'numeric' }).format(new Date());
      mkdirSync(artifactsDir, { recursive: true });

      const printed = [];
      for (const paper of PAPERS) {
        if (paper.currency !== 'USD') {
          await openTab(app, 'Settings');
          assert.ok(await waitFor(() => setField(app, 'Currency', paper.currency), { what: 'the Currency drop-down' }));
        }
        await openTab(app, 'Plan');
        await waitFor(() => clickByText(app, 'button', 'Print plan summary…'), { what: 'the summary button' });
        await waitFor(() => app.evaluate(`return document.activeElement?.textContent === 'Print / Save as PDF'`), { what: 'the preview' });
        await app.screenshot(`desktop-plan-summary-${paper.name}.png`);
        await pressButton(app, 'Print / Save as PDF');
        const file = await waitFor(() => printedFiles(profile.printDir).find((name) => !printed.includes(name)), { what: `the PDF on ${paper.name}`, timeout: 30000 });
        printed.push(file);
        // Kept beside the screenshots, for a person to look at the printout.
        copyFileSync(file, join(artifactsDir, `desktop-plan-summary-${paper.name}.pdf`));

        assert.deepEqual(pagePoints(file), paper.points, `${paper.currency}: ${pdfPageSize(file)}`);
        assert.equal(pdfPages(file), 1, `${paper.currency}: the summary fits on one page`);
        if (paper.currency === 'USD') {
          checkSampleSummaryPdf(file, { netWorth, prepared, year });
        } else {
          // The same household in euros: its people with the claim age, its goals, its events.
          const text = pdfText(file);
          for (const expected of [
            "Teo (partner), 45, Social Security €1,650/mo from 67 (today's EUR)",
            "Goals and one-time events (today's EUR)",
            'Emergency fund: €19,400 of €25,000 by 2026',
            'No one-time events.',
          ]) {
            assert.ok(text.includes(expected), `the euro summary lacks ${JSON.stringify(expected)}:\n${text}`);
          }
        }
        assert.ok(await clickByText(app, 'button', 'Close preview'), 'the preview closes');
      }
    }, britishLocale(profile));
  } finally {
    profile.remove();
  }
});
