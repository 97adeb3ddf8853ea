// End-to-end cases of what the Banking page says about work left behind: recurring entries a
// launch's cap did not post, and the import log's chain checked under the import history.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { card, field, openBanking, settled, tileValue, typeDate } from './banking-cases.mjs';

/** Weekly occurrences from 1900-01-01 through today (UTC), counted in whole days. */
function weeksSince1900() {
  const now = new Date();
  const today = Date.UTC(now.getUTCFullYear(), now.getUTCMonth(), now.getUTCDate());
  return Math.floor((today - Date.UTC(1900, 0, 1)) / (7 * 86_400_000)) + 1;
}

const grouped = (n) => n.toLocaleString('en-US');

export const bankingCatchUpCases = [
  [
    'banking catch-up: a weekly rule dated 1900 posts 120 entries, says how many are left, posts the rest at once and Undo takes them back',
    async ({ page, url, shots }) => {
      await openBanking(page, url);
      const recurring = card(page, 'Recurring');
      await field(recurring, 'Description').fill('Allowance');
      await field(recurring, 'Amount (USD)').fill('1');
      await field(recurring, 'Repeats').selectOption('weekly');
      await typeDate(field(recurring, 'First date'), '1900-01-01');
      await recurring.getByRole('button', { name: '+ Add rule' }).click();

      const weeks = weeksSince1900();
      const left = weeks - 120;
      const line = recurring.locator('.recurring-backlog p');
      await line.getByText(`${grouped(left)} due entries are still to post: each launch posts at most 120 per rule.`).waitFor();
      // The sample's two uncleared entries ($1,890.00) and the 120 posted.
      await settled(() => tileValue(page, 'Outstanding'), '122 payments \u2212$2,010.00');
      await page.setViewportSize({ width: 900, height: 560 });
      await recurring.scrollIntoViewIfNeeded();
      await page.screenshot({ path: join(shots, 'banking-recurring-backlog.png') });

      await recurring.getByRole('button', { name: 'Post the rest now' }).click();
      await recurring.getByText(`Posted ${grouped(left)} entries; the rules are up to date.`).waitFor();
      assert.equal(await line.count(), 0);
      await settled(() => tileValue(page, 'Outstanding'), `${weeks + 2} payments \u2212$${grouped(weeks + 1890)}.00`);
      // The rule's next date is next week's.
      assert.match(await recurring.locator('.rule-line .rule-text').textContent(), /weekly · next [A-Z][a-z]{2} \d{2}(, \d{4})?$/);

      // Undo removes what the button posted, and the rule is due from where the launch left it.
      const bar = page.locator('.undo-bar');
      await bar.getByText(`Posted ${grouped(left)} recurring entries.`).waitFor();
      await bar.getByRole('button', { name: 'Undo' }).click();
      await line.getByText(`${grouped(left)} due entries are still to post: each launch posts at most 120 per rule.`).waitFor();
      assert.equal(await tileValue(page, 'Outstanding'), '122 payments \u2212$2,010.00');
      assert.match(await recurring.locator('.rule-line .rule-text').textContent(), /weekly · next Apr 21, 1902$/);
    },
  ],
  [
    'banking catch-up: the import history checks the log chain after each step',
    async ({ page, url, shots }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-audit-'));
      const csv = join(folder, 'june.csv');
      writeFileSync(csv, ['Date,Description,Amount', '06/02/2026,Corner Coffee,-4.50', 'someday,Mystery,-3.00', ''].join('\r\n'));
      await openBanking(page, url);
      await page.getByRole('button', { name: '+ Add account' }).click();
      await page.getByRole('heading', { name: 'Register — New account' }).waitFor();

      await page.getByTestId('statement-chooser').setInputFiles(csv);
      const history = card(page, 'Import history');
      await history.getByText('Audit log: 1 event, chain verified ✓', { exact: true }).waitFor();

      const review = card(page, 'Review import');
      await review.getByRole('button', { name: 'Acknowledge' }).first().click();
      await review.getByRole('button', { name: 'Commit to register' }).and(page.locator(':enabled')).click();
      // Parse, the acknowledged row, the commit.
      await history.getByText('Audit log: 3 events, chain verified ✓', { exact: true }).waitFor();
      await page.setViewportSize({ width: 900, height: 560 });
      await history.scrollIntoViewIfNeeded();
      await page.screenshot({ path: join(shots, 'banking-audit-log.png') });
    },
  ],
];
