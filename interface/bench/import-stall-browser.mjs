// Staging 200,000-line statements in the browser preview (Debian's Chromium, the built interface
// under the shell's content policy): how long until the outcome shows, and the longest task that
// held the page's thread meanwhile (PerformanceObserver "longtask", and a 5 ms timer's longest
// gap), which is what a user feels as a frozen page. Build first: `npx vite build`.
import { withPreview } from './preview-browser.mjs';

const LINES = 200_000;
const SHAPES = [
  ['empty cells (",,")', () => ',,'],
  ['unusable dates', (i) => `someday,Row ${i},-1.00`],
  ['entries', (i) => `2025-${String((i % 12) + 1).padStart(2, '0')}-${String((i % 28) + 1).padStart(2, '0')},Shop ${i % 97} ref ${i},-${(i % 400) + 1}.00`],
];

await withPreview(async ({ browser, url }) => {
  console.log(`staging ${LINES.toLocaleString('en-US')}-line CSV statements in the browser preview`);
  for (const [name, line] of SHAPES) {
    const page = await browser.newPage({ viewport: { width: 1200, height: 760 } });
    await page.goto(url);
    await page.getByRole('tab', { name: 'Banking' }).click();
    await page.getByRole('button', { name: '+ Add account' }).click();
    await page.getByRole('heading', { name: 'Register — New account' }).waitFor();
    // The file is made in the page and dropped on the import card, as a user's drop arrives:
    // handing 8 MB through the automation's file chooser would itself hold the page's thread.
    await page.evaluate(
      ([source, lines]) => {
        const row = new Function(`return (${source})`)();
        const text = ['Date,Description,Amount', ...Array.from({ length: lines }, (_, i) => row(i))].join('\r\n');
        window.__file = new File([text], 'big.csv', { type: 'text/csv' });
      },
      [line.toString(), LINES],
    );
    await page.waitForTimeout(300);
    await page.evaluate(() => {
      const watch = { longTask: 0, gap: 0, last: performance.now() };
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) watch.longTask = Math.max(watch.longTask, entry.duration);
      }).observe({ type: 'longtask' });
      setInterval(() => {
        const now = performance.now();
        watch.gap = Math.max(watch.gap, now - watch.last);
        watch.last = now;
      }, 5);
      window.__watch = watch;
    });
    const start = Date.now();
    await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(window.__file);
      document.querySelector('.import-drop .card').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    const outcome = page.locator('.import-review .import-summary, .card .status-text:not(:text-matches("^Reading "))').first();
    await outcome.waitFor({ timeout: 600_000 });
    const ms = Date.now() - start;
    await page.waitForTimeout(300);
    const watch = await page.evaluate(() => window.__watch);
    const said = (await outcome.textContent()).slice(0, 70);
    console.log(`  ${name.padEnd(20)} ${ms} ms to the outcome, longest task ${watch.longTask.toFixed(0)} ms, longest timer gap ${watch.gap.toFixed(0)} ms — ${said}`);
    await page.close();
  }
});
