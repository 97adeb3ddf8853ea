// End-to-end cases of the Settings page: both backups leave the preview and come back; fields
// refuse what they cannot mean; the status line tells the truth; destructive questions default
// to No.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

async function openSettings(page, url) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name: 'Settings' }).click();
  await page.getByRole('heading', { name: 'Your data' }).waitFor();
}

function tile(page, caption) {
  return page.locator('.tile').filter({ has: page.locator('.cap', { hasText: caption }) });
}

async function onOverview(page, read) {
  await page.getByRole('tab', { name: 'Overview' }).click();
  const value = await read();
  await page.getByRole('tab', { name: 'Settings' }).click();
  return value;
}

const netWorth = (page) => onOverview(page, () => tile(page, 'Net worth').locator('.val').textContent());

async function download(page, button, folder) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: button }).click()]);
  const path = join(folder, file.suggestedFilename());
  await file.saveAs(path);
  return { name: file.suggestedFilename(), path };
}

/** The page's yes/no question: its text and the button that has the focus when it opens. */
async function question(page) {
  const dialog = page.locator('dialog.confirm');
  await dialog.waitFor();
  await page.waitForFunction(() => document.activeElement?.closest('dialog.confirm') !== null);
  return {
    dialog,
    text: await dialog.locator('p').textContent(),
    focused: await page.evaluate(() => document.activeElement?.textContent),
  };
}

async function answer(page, reply) {
  const { dialog } = await question(page);
  await dialog.getByRole('button', { name: reply, exact: true }).click();
  await dialog.waitFor({ state: 'detached' });
}

async function resetEverything(page) {
  await page.getByRole('button', { name: 'Reset everything' }).click();
  await answer(page, 'Yes');
  await page.waitForFunction(() => document.querySelector('input[type="text"]')?.value === '');
}

const status = (page) => page.getByRole('status');

async function statusReads(page, kind, text) {
  const line = status(page);
  await page.waitForFunction(
    ([k, t]) => {
      const element = document.querySelector('.status');
      return element?.classList.contains(k) && element.querySelector('.status-text')?.textContent === t;
    },
    [kind, text],
  );
  return line;
}

/** Waits for the status of `kind` whose text matches the pattern. */
async function statusMatches(page, kind, pattern) {
  await page.waitForFunction(
    ([k, source]) => {
      const element = document.querySelector('.status');
      return element?.classList.contains(k) && new RegExp(source).test(element.querySelector('.status-text')?.textContent ?? '');
    },
    [kind, pattern.source],
  );
}

async function importFile(page, path) {
  await page.getByTestId('backup-chooser').setInputFiles(path);
  await answer(page, 'Yes');
  await statusReads(page, 'ok', 'Imported successfully.');
}

/** A number field's input and whether it is shown invalid, with its reason. */
async function field(page, label) {
  const input = page.getByLabel(label, { exact: true });
  const invalid = (await input.getAttribute('aria-invalid')) === 'true';
  const describedBy = await input.getAttribute('aria-describedby');
  const reason = invalid && describedBy ? await page.locator(`[id="${describedBy}"]`).textContent() : null;
  return { value: await input.inputValue(), invalid, reason };
}

export const settingsCases = [
  [
    'both backups exported from Settings import back with the data intact, and the status says where each went',
    async ({ page, url, shots }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-e2e-'));
      await openSettings(page, url);
      await page.getByLabel('Your name').fill('Ada Quill');
      const before = await netWorth(page);
      assert.match(before, /^\$[\d,]+$/);
      assert.notEqual(before, '$0');

      const json = await download(page, 'Export backup (JSON)', folder);
      await statusMatches(page, 'ok', /^Saved Tallowmere_Backup\.json in Downloads — [\d,]+ entries, \d+ rules?, \d+ imports?\.$/);
      const workbook = await download(page, 'Export Excel workbook', folder);
      await statusMatches(page, 'ok', /^Saved Tallowmere_Data\.xlsx in Downloads — [\d,]+ entries, \d+ rules?, \d+ imports?\.$/);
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
    'a file that is not a backup is refused without a question, and the next action replaces that status',
    async ({ page, url }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-e2e-'));
      await openSettings(page, url);
      for (const [name, content, reason] of [
        ['notes.json', '{"hello": 1}', 'not a Tallowmere/Quillmoor backup'],
        ['broken.json', '{h', 'not a valid JSON file'],
      ]) {
        const path = join(folder, name);
        writeFileSync(path, content);
        await page.getByTestId('backup-chooser').setInputFiles(path);
        const line = await statusReads(page, 'error', `Could not read that file: ${reason}`);
        assert.equal(await line.textContent(), `Failed: Could not read that file: ${reason}`);
        assert.equal(await page.locator('dialog.confirm').count(), 0);
      }
      await page.getByRole('button', { name: 'Reset everything' }).click();
      await answer(page, 'Yes');
      await statusReads(page, 'ok', 'All data erased; the plan starts fresh.');
      assert.equal(await status(page).getAttribute('aria-live'), 'polite');
    },
  ],
  [
    'erasing everything asks with No as the default: Enter and Escape keep the data, Yes erases it',
    async ({ page, url, shots }) => {
      await openSettings(page, url);
      const before = await netWorth(page);
      assert.notEqual(before, '$0');
      for (const key of ['Enter', 'Escape']) {
        await page.getByRole('button', { name: 'Reset everything' }).click();
        const asked = await question(page);
        assert.deepEqual([asked.text, asked.focused], ['Erase all Tallowmere data on this device?', 'No']);
        if (key === 'Enter') await page.screenshot({ path: join(shots, 'erase-question.png') });
        await page.keyboard.press(key);
        await asked.dialog.waitFor({ state: 'detached' });
        assert.equal(await netWorth(page), before);
      }
      await page.getByRole('button', { name: 'Reset everything' }).click();
      await answer(page, 'Yes');
      await statusReads(page, 'ok', 'All data erased; the plan starts fresh.');
      assert.equal(await netWorth(page), '$0');
    },
  ],
  [
    'a number field shows text it cannot mean as invalid with its reason and stores nothing',
    async ({ page, url }) => {
      await openSettings(page, url);
      const sub = () => onOverview(page, () => tile(page, 'Retirement savings').locator('.sub').textContent());
      const before = await sub();
      assert.match(before, /^retiring \d{4} · age 62$/);
      for (const text of ['', '-5', '17.5', '200']) {
        await page.getByLabel('Retirement age', { exact: true }).fill(text);
        assert.deepEqual(await field(page, 'Retirement age'), {
          value: text,
          invalid: true,
          reason: 'Enter an age between 18 and 110.',
        });
      }
      assert.equal(await sub(), before);
      // Leaving the tab drops the invalid text; the field shows the stored value again.
      assert.deepEqual(await field(page, 'Retirement age'), { value: '62', invalid: false, reason: null });
      await page.getByLabel('Retirement age', { exact: true }).fill('60');
      assert.match(await sub(), /^retiring \d{4} · age 60$/);
    },
  ],
  [
    'a plan-to age of 100000 is refused as typed, and moved to 120 when a backup brings it',
    async ({ page, url, shots }) => {
      const folder = mkdtempSync(join(tmpdir(), 'tallowmere-e2e-'));
      await openSettings(page, url);
      await page.getByLabel('Plan to age', { exact: true }).fill('100000');
      assert.deepEqual(await field(page, 'Plan to age'), {
        value: '100000',
        invalid: true,
        reason: 'Enter an age above 47, up to 120.',
      });
      const readiness = () => onOverview(page, async () => {
        await page.locator('path.band-area').waitFor();
        return tile(page, 'Readiness').locator('.sub').textContent();
      });
      assert.match(await readiness(), /% of simulated futures last to 95$/);

      const json = await download(page, 'Export backup (JSON)', folder);
      const document = JSON.parse(readFileSync(json.path, 'utf8'));
      document.assumptions.horizonAge = 100000;
      document.rates = { GBP: -1.5 };
      const path = join(folder, 'far.json');
      writeFileSync(path, JSON.stringify(document));
      await page.getByTestId('backup-chooser').setInputFiles(path);
      await answer(page, 'Yes');
      await statusReads(
        page,
        'ok',
        'Imported successfully. Some plan values were outside what the app accepts and were moved into range: ' +
          'Plan to age 100,000 → 120, GBP rate \u22121.5 → no rate.',
      );
      assert.equal(await page.getByLabel('Plan to age', { exact: true }).inputValue(), '120');
      assert.match(await readiness(), /% of simulated futures last to 120$/);
      await page.getByRole('tab', { name: 'Overview' }).click();
      assert.equal(await page.locator('.chart-axis span').last().textContent(), 'age 120');
      await page.screenshot({ path: join(shots, 'overview-far-horizon.png'), fullPage: true });
    },
  ],
  [
    'the header toggle and the Appearance card always show the same theme',
    async ({ page, url }) => {
      await page.emulateMedia({ colorScheme: 'light' });
      await openSettings(page, url);
      const chosen = () => page.getByRole('group', { name: 'Theme' }).locator('[aria-pressed="true"]').textContent();
      assert.equal(await chosen(), 'System');
      await page.getByRole('button', { name: 'Switch to dark mode' }).click();
      assert.equal(await chosen(), 'Dark');
      await page.getByRole('group', { name: 'Theme' }).getByRole('button', { name: 'Light' }).click();
      await page.getByRole('button', { name: 'Switch to dark mode' }).waitFor();
      assert.equal(await page.locator('html').getAttribute('data-theme'), 'light');
    },
  ],
];
