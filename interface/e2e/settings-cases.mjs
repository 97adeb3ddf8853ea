// End-to-end cases of the Settings page: both backups leave the preview and come back.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

async function openSettings(page, url) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name: 'Settings' }).click();
  await page.getByRole('heading', { name: 'Your data' }).waitFor();
}

async function netWorth(page) {
  await page.getByRole('tab', { name: 'Overview' }).click();
  const value = await page.locator('.tile').filter({ hasText: 'Net worth' }).locator('.val').textContent();
  await page.getByRole('tab', { name: 'Settings' }).click();
  return value;
}

async function download(page, button, folder) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: button }).click()]);
  const path = join(folder, file.suggestedFilename());
  await file.saveAs(path);
  return { name: file.suggestedFilename(), path };
}

async function resetEverything(page) {
  await page.getByRole('button', { name: 'Reset everything' }).click();
  await page.waitForFunction(() => document.querySelector('input[type="text"]')?.value === '');
}

async function importFile(page, path) {
  await page.getByTestId('backup-chooser').setInputFiles(path);
  await page.getByRole('status').filter({ hasText: 'Imported successfully.' }).waitFor();
}

export const settingsCases = [
  [
    'both backups exported from Settings import back with the data intact',
    async ({ page, url, shots }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-e2e-'));
      page.on('dialog', (dialog) => void dialog.accept());
      await openSettings(page, url);
      await page.getByLabel('Your name').fill('Ada Quill');
      const before = await netWorth(page);
      assert.match(before, /^\$[\d,]+$/);
      assert.notEqual(before, '$0');

      const json = await download(page, 'Export backup (JSON)', folder);
      const workbook = await download(page, 'Export Excel workbook', folder);
      assert.equal(json.name, 'Tallowmere_Backup.json');
      assert.equal(workbook.name, 'Tallowmere_Data.xlsx');

      for (const file of [json, workbook]) {
        await resetEverything(page);
        assert.equal(await netWorth(page), '$0');
        await importFile(page, file.path);
        assert.equal(await page.getByLabel('Your name').inputValue(), 'Ada Quill');
        assert.equal(await netWorth(page), before);
      }
      await page.screenshot({ path: join(shots, 'settings.png'), fullPage: true });
    },
  ],
  [
    'a file that is not a backup is refused without a question',
    async ({ page, url }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-e2e-'));
      let asked = 0;
      page.on('dialog', (dialog) => {
        asked++;
        void dialog.dismiss();
      });
      await openSettings(page, url);
      const path = join(folder, 'notes.json');
      writeFileSync(path, '{"hello": 1}');
      await page.getByTestId('backup-chooser').setInputFiles(path);
      const status = page.getByRole('status');
      await status.waitFor();
      assert.equal(await status.textContent(), 'Could not read that file: not a Tallowmere/Quillmoor backup');
      assert.equal(asked, 0);
    },
  ],
];
