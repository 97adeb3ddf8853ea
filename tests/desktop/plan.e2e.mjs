// The printed plan summary from the real shell: "Print / Save as PDF" calls window.print(), which
// the shell turns into WebKit's print operation; with TALLOWMERE_TEST_PRINT_DIR set that writes a
// PDF instead of showing the dialog. WebKit ignores window.print() in a page driven by WebDriver,
// so the printing launch is a direct one, driven by keys the way a keyboard user works.
import { execFileSync, spawn } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { checkSampleSummaryPdf } from '../../interface/e2e/plan-summary-check.mjs';
import { pdfPageSize } from '../../interface/e2e/pdf.mjs';
import { appEnvironment, artifactsDir, binaryPath, makeProfile, waitFor } from './lib/app.mjs';
import { test } from './lib/harness.mjs';
import { pressButton, readOverview, withApp } from './page.mjs';

const SAMPLE_HEADING = 'Marla & Teo · joint plan';
// From the top of the page: the theme toggle, then the tab list, whose one stop is the selected tab.
const TABS_TO_TAB_LIST = 2;
// In the tab list the arrow keys move and open: the Plan tab is five to the right of the Overview.
const RIGHTS_TO_PLAN_TAB = 5;
// From the tab list, Tab reaches the page's first control, "Print plan summary…".
const TABS_TO_SUMMARY_BUTTON = 1;

/** Launches build/tallowmere without a driver; resolves once the page has drawn its loaded data. */
async function launchDirectly(profile, display) {
  const env = { ...appEnvironment(profile, display), TALLOWMERE_CONSOLE_TO_STDOUT: '1' };
  const shell = spawn(binaryPath, [], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  let output = '';
  const collect = (chunk) => (output += chunk);
  shell.stdout.on('data', collect);
  shell.stderr.on('data', collect);
  const running = {
    shell,
    get output() {
      return output;
    },
    async stop() {
      if (shell.exitCode !== null || shell.signalCode !== null) return;
      const exited = new Promise((done) => shell.once('exit', done));
      shell.kill('SIGTERM');
      await exited;
    },
  };
  try {
    await waitFor(() => output.includes('[tallowmere] ready'), { what: 'the page to draw its data', timeout: 30000 });
  } catch (error) {
    await running.stop();
    throw new Error(`${error.message}\n--- shell output ---\n${output.trim()}`);
  }
  return running;
}

function x11(display, ...args) {
  return execFileSync('xdotool', args, { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' });
}

/** Focuses the main window and presses `key` `times` times. */
function press(display, windowId, key, times = 1) {
  x11(display, 'windowfocus', '--sync', windowId);
  x11(display, 'key', '--clearmodifiers', '--delay', '60', ...Array(times).fill(key));
}

function shoot(display, windowId, name) {
  mkdirSync(artifactsDir, { recursive: true });
  execFileSync('import', ['-window', windowId, join(artifactsDir, name)], { env: { ...process.env, DISPLAY: display } });
}

/** The PDF the print operation wrote, once it is complete (pdfinfo can read it). */
function printedFile(folder) {
  const name = existsSync(folder) ? readdirSync(folder).find((file) => file.endsWith('.pdf')) : undefined;
  if (!name) return undefined;
  const file = join(folder, name);
  try {
    pdfPageSize(file);
    return statSync(file).size > 0 && file;
  } catch {
    return undefined; // still being written
  }
}

test('plan: the summary prints from the shell as one page holding only the summary', async (ctx) => {
  const profile = makeProfile('plan');
  try {
    const netWorth = await withApp(ctx, profile, async (app) => {
      await waitFor(() => readOverview(app), { what: 'the Overview', timeout: 20000 });
      await pressButton(app, 'Load sample data');
      const sample = await waitFor(async () => {
        const shown = await readOverview(app);
        return shown?.heading === SAMPLE_HEADING && shown;
      }, { what: 'the sample household', timeout: 20000 });
      return sample.tiles['Net worth'].value;
    });

    const running = await launchDirectly(profile, ctx.display);
    try {
      const windowId = await waitFor(() => {
        try {
          return x11(ctx.display, 'search', '--onlyvisible', '--name', '^Tallowmere$').split('\n').filter(Boolean)[0];
        } catch {
          return undefined; // xdotool exits non-zero while nothing matches
        }
      }, { what: 'the Tallowmere window' });
      press(ctx.display, windowId, 'Tab', TABS_TO_TAB_LIST);
      press(ctx.display, windowId, 'Right', RIGHTS_TO_PLAN_TAB);
      press(ctx.display, windowId, 'Tab', TABS_TO_SUMMARY_BUTTON);
      press(ctx.display, windowId, 'Return');
      // The preview takes the focus on its first control, "Print / Save as PDF".
      await new Promise((done) => setTimeout(done, 500));
      shoot(ctx.display, windowId, 'desktop-plan-summary.png');
      press(ctx.display, windowId, 'Return');
      const file = await waitFor(() => printedFile(profile.printDir), { what: 'the printed PDF', timeout: 30000 }).catch((error) => {
        throw new Error(`${error.message}\n--- shell output ---\n${running.output.trim()}`);
      });
      const year = new Date().getFullYear();
      const prepared = new Intl.DateTimeFormat('en-US', { month: 'long', day: 'numeric', year: 'numeric' }).format(new Date());
      // Kept beside the screenshots, for a person to look at the printout.
      copyFileSync(file, join(artifactsDir, 'desktop-plan-summary.pdf'));
      checkSampleSummaryPdf(file, { netWorth, prepared, year });
    } finally {
      await running.stop();
    }
  } finally {
    profile.remove();
  }
});
