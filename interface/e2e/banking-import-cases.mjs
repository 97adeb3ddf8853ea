// End-to-end cases of statement import on the Banking page of the preview: whole sessions on a
// small CSV and a small OFX through the file chooser (dropping files on the card is a desktop case).
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { axeFindings } from './axe.mjs';
import { shortDate } from './banking-cases.mjs';

/** Two entries (−$4.50, +$1,500.00) and a row whose date cannot be read. */
const CSV = ['Date,Description,Amount', '01/05/2026,Corner Coffee,-4.50', '01/07/2026,Payroll,1500.00', 'someday,Mystery,-3.00', ''].join('\r\n');

/** Two entries (−$42.10, +$1,200.00), one without a usable date, closing at $2,157.90. */
const OFX = [
  'OFXHEADER:100',
  '<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD',
  '<BANKACCTFROM><BANKID>123<ACCTID>000123456789<ACCTTYPE>CHECKING</BANKACCTFROM>',
  '<BANKTRANLIST>',
  '<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260105<TRNAMT>-42.10<FITID>F1<NAME>Hardware Store</STMTTRN>',
  '<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260110<TRNAMT>1200.00<FITID>F2<NAME>Salary</STMTTRN>',
  '<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>2026<TRNAMT>-5.00<FITID>F3<NAME>Smudged</STMTTRN>',
  '</BANKTRANLIST><LEDGERBAL><BALAMT>2157.90<DTASOF>20260131</LEDGERBAL>',
  '</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>',
  '',
].join('\n');

/** A headerless semicolon export with decimal commas (date; text; amount; balance), and its next month. */
const GIRO_JAN = ['02.01.2026;KARTE 1234 BAECKEREI;-4,50;995,50', '15.01.2026;GEHALT ACME GMBH;1.500,00;2.495,50', '20.01.2026;MIETE;-900,00;1.595,50', ''].join('\r\n');
const GIRO_FEB = ['03.02.2026;KARTE 1234 BAECKEREI;-3,80;1.591,70', '15.02.2026;GEHALT ACME GMBH;1.500,00;3.091,70', ''].join('\r\n');

/** The bank's statement for March: the rent typed by hand on the 1st arrives on the 3rd, and a coffee. */
const MARCH = ['Date,Description,Amount', '03/03/2026,RENT OAK ST,-1450.00', '03/04/2026,Corner Coffee,-4.50', ''].join('\r\n');

function statementFiles() {
  const folder = mkdtempSync(join(tmpdir(), 'tallowmere-import-'));
  const csv = join(folder, 'may.csv');
  const ofx = join(folder, 'jan.ofx');
  writeFileSync(csv, CSV);
  writeFileSync(ofx, OFX);
  const giroJan = join(folder, 'giro-jan.csv');
  const giroFeb = join(folder, 'giro-feb.csv');
  writeFileSync(giroJan, GIRO_JAN);
  writeFileSync(giroFeb, GIRO_FEB);
  const march = join(folder, 'march.csv');
  writeFileSync(march, MARCH);
  const prose = join(folder, 'lettre.csv');
  writeFileSync(
    prose,
    [
      'Madame, Monsieur,',
      'Nous vous prions de bien vouloir trouver ci-joint le relevé de votre compte pour le mois écoulé.',
      'Les frais de tenue de compte, les intérêts, les virements permanents et les cotisations y figurent, comme chaque mois.',
      'Pour toute question, votre conseiller reste à votre disposition.',
      'Cordialement,',
      'Le service clientèle',
      '',
    ].join('\n'),
  );
  return { csv, ofx, giroJan, giroFeb, march, prose };
}

/** The Banking tab with a fresh account selected, so the sample household's data stays apart. */
async function freshAccount(page, url) {
  await page.goto(url);
  await page.getByRole('heading', { level: 1 }).waitFor();
  await page.getByRole('tab', { name: 'Banking' }).click();
  await page.getByRole('button', { name: '+ Add account' }).click();
  await page.getByRole('heading', { name: 'Register — New account' }).waitFor();
}

const card = (page, title) => page.locator('section.card').filter({ has: page.getByRole('heading', { name: title, exact: true }) });
const statusOf = (page, title) => card(page, title).locator('.status-text');

async function waitForStatus(page, title, text) {
  await card(page, title).locator('.status-text', { hasText: text }).waitFor();
  assert.equal(await statusOf(page, title).textContent(), text);
}

async function choose(page, path) {
  await page.getByTestId('statement-chooser').setInputFiles(path);
  await card(page, 'Review import').waitFor();
}

async function acknowledgeAll(page) {
  const review = card(page, 'Review import');
  while ((await review.getByRole('button', { name: 'Acknowledge' }).count()) > 0) {
    await review.getByRole('button', { name: 'Acknowledge' }).first().click();
  }
  await review.getByRole('button', { name: 'Commit to register' }).and(page.locator(':enabled')).waitFor();
}

async function commit(page, text) {
  await card(page, 'Review import').getByRole('button', { name: 'Commit to register' }).click();
  await waitForStatus(page, 'Import a statement', text);
}

/** Answers the in-page yes/no question; resolves with its text. */
async function answer(page, reply) {
  const dialog = page.locator('dialog.confirm');
  await dialog.waitFor();
  const question = await dialog.locator('p').textContent();
  await dialog.getByRole('button', { name: reply, exact: true }).click();
  await dialog.waitFor({ state: 'detached' });
  return question;
}

/** The import history as rows of cell texts, newest first. */
function historyRows(page) {
  return card(page, 'Import history')
    .locator('tbody tr')
    .evaluateAll((rows) => rows.map((r) => [...r.querySelectorAll('td')].map((td) => td.textContent)));
}

/** The register's descriptions, newest first. */
function registerDescriptions(page) {
  return page.locator('table.register tbody tr td:nth-child(3)').allTextContents();
}

/** The review's rows as cell texts (the box, date, description with its marks, amount, fate). */
function reviewRows(page) {
  return card(page, 'Review import')
    .locator('table.staged-rows tbody tr')
    .evaluateAll((rows) => rows.map((r) => [...r.querySelectorAll('td')].slice(1).map((td) => td.textContent)));
}

/** Adds an entry through the "Add entry" card. */
async function addEntry(page, { date, description, amount }) {
  const add = card(page, 'Add entry');
  await add.getByLabel('Date').fill(date);
  await add.getByLabel('Description').fill(description);
  await add.getByLabel('Amount').fill(amount);
  await add.getByRole('button', { name: 'Add', exact: true }).click();
  await page.locator('table.register tbody tr', { hasText: description }).waitFor();
}

export const bankingImportCases = [
  [
    'Banking import: rent typed by hand is matched by the statement, committed as one entry, and the rollback puts it back',
    async ({ page, url, shots }) => {
      const { march } = statementFiles();
      await freshAccount(page, url);
      await addEntry(page, { date: '2026-03-01', description: 'Rent — Oak St', amount: '1450' });
      await choose(page, march);
      const review = card(page, 'Review import');
      await review.locator('.import-totals', { hasText: '1 matched' }).waitFor();
      assert.deepEqual(await reviewRows(page), [
        ['Mar 03, 2026', "RENT OAK STMatch: same amount, 2 days apart, 'RENT OAK ST' ~ 'Rent — Oak St'", '−$1,450.00', 'Possible match — will update the entry'],
        ['Mar 04, 2026', 'Corner Coffee', '−$4.50', 'New'],
      ]);
      assert.equal(
        await review.locator('.import-totals').textContent(),
        '1 to add (net −$4.50) · 1 matched to entries already in your register',
      );
      for (const [width, height, theme] of [[900, 560, 'light'], [1600, 1000, 'dark']]) {
        await page.setViewportSize({ width, height });
        await page.emulateMedia({ colorScheme: theme });
        await review.scrollIntoViewIfNeeded();
        await page.screenshot({ path: join(shots, `banking-import-match-${width}-${theme}.png`) });
      }
      await page.setViewportSize({ width: 1200, height: 760 });
      await review.getByLabel("Matched entries take the statement's description as their memo").check();
      await commit(page, 'Committed 1 entry (−$4.50), matched 1 to an entry already in your register.');
      assert.deepEqual(await registerDescriptions(page), ['Corner Coffee', 'Rent — Oak St · RENT OAK ST']);
      const rent = page.locator('table.register tbody tr', { hasText: 'Rent — Oak St' });
      await rent.getByRole('button', { name: 'Cleared — click to unclear' }).waitFor();

      await card(page, 'Import history').getByRole('button', { name: 'Roll back' }).click();
      assert.equal(
        await answer(page, 'Yes'),
        'Remove all 2 entries imported from "march.csv"? Your register returns to how it was before this import.',
      );
      await waitForStatus(page, 'Import a statement', 'Rolled back 1 entry from march.csv, 1 matched entry put back as it was.');
      assert.deepEqual(await registerDescriptions(page), ['Rent — Oak St']);
      await rent.getByRole('button', { name: 'Uncleared — click to clear' }).waitFor();
    },
  ],
  [
    'Banking import: excluding a row updates the totals; a statement with its closing balance offers the reconciliation',
    async ({ page, url, shots }) => {
      const { ofx } = statementFiles();
      await freshAccount(page, url);
      await choose(page, ofx);
      const review = card(page, 'Review import');
      await review.getByLabel('Import Hardware Store').uncheck();
      await review.locator('.import-totals', { hasText: '1 excluded' }).waitFor();
      assert.equal(await review.locator('.import-totals').textContent(), '1 to add (net +$1,200.00) · 1 excluded');
      await acknowledgeAll(page);
      await review.getByRole('button', { name: 'Commit to register' }).click();
      await answer(page, 'No');
      await waitForStatus(page, 'Import a statement', 'Committed 1 entry (+$1,200.00), excluded 1.');
      await card(page, 'Import a statement').getByRole('button', { name: "Reconcile to the statement's closing balance $2,157.90 on Jan 31, 2026" }).click();
      const reconcile = card(page, 'Reconcile');
      assert.equal(await reconcile.getByLabel('Statement date').inputValue(), '2026-01-31');
      assert.equal(await reconcile.getByLabel('Statement ending balance (USD)').inputValue(), '2157.90');
      await page.screenshot({ path: join(shots, 'banking-import-reconcile-offer.png') });
    },
  ],
  [
    'Banking import: outcomes in words — prose is not a table, an empty statement leaves no batch',
    async ({ page, url }) => {
      const { prose } = statementFiles();
      await freshAccount(page, url);
      await page.getByTestId('statement-chooser').setInputFiles(prose);
      await waitForStatus(page, 'Import a statement', 'Could not read that file: Unrecognized file — expected .ofx, .qfx, .qif, .csv, MT940 (.sta) or CAMT (.xml)');
      await page.getByTestId('statement-chooser').setInputFiles({ name: 'empty.csv', mimeType: 'text/csv', buffer: Buffer.from('Date,Description,Amount\r\n,,\r\n') });
      await waitForStatus(page, 'Import a statement', 'No transactions found in that file, so nothing was staged.');
      assert.equal(await card(page, 'Import history').count(), 0);
      assert.equal(await page.getByRole('button', { name: 'Import with this mapping' }).count(), 0);
    },
  ],
  [
    'Banking import: a CSV reviewed, committed, re-imported (all skipped) and rolled back keeping the edited entry',
    async ({ page, url, shots }) => {
      const { csv } = statementFiles();
      await freshAccount(page, url);
      const importCard = card(page, 'Import a statement');
      await importCard.getByText('drop it here', { exact: false }).waitFor();

      await choose(page, csv);
      const review = card(page, 'Review import');
      assert.equal(
        await review.locator('p.muted').first().textContent(),
        'Parsed 2 entries · CSV · net +$1,495.50 · dates read as month/day/year. Nothing is applied until you commit.',
      );
      await review.getByRole('cell', { name: 'Line 4: unusable date "someday"' }).waitFor();
      assert.equal(await review.getByRole('button', { name: 'Commit to register' }).isDisabled(), true);
      await review.getByText('Acknowledge the unreadable rows above to enable commit', { exact: false }).waitFor();
      await page.screenshot({ path: join(shots, 'banking-import-review.png'), fullPage: true });
      // The review's tables name every column, the buttons' too, for a screen reader.
      assert.deepEqual(await axeFindings(page), []);

      await acknowledgeAll(page);
      await review.getByText('acknowledged', { exact: true }).waitFor();
      // A double click commits once: the first click disables the button.
      await review.getByRole('button', { name: 'Commit to register' }).dblclick();
      await waitForStatus(page, 'Import a statement', 'Committed 2 entries (+$1,495.50).');
      assert.deepEqual(await registerDescriptions(page), ['Payroll', 'Corner Coffee']);

      // The same file again: every row is already in the register.
      await choose(page, csv);
      await review.getByText('2 already in your register (will be skipped)', { exact: false }).waitFor();
      await acknowledgeAll(page);
      await commit(page, 'Committed 0 entries (+$0.00), skipped 2 already imported.');
      assert.deepEqual(await registerDescriptions(page), ['Payroll', 'Corner Coffee']);
      const today = await page.evaluate(() => new Date().toLocaleDateString('en-US', { month: 'short', day: '2-digit' }));
      assert.deepEqual(await historyRows(page), [
        ['may.csv', today, 'Committed', '0 (+2 dup)', 'Roll back'],
        ['may.csv', today, 'Committed', '2', 'Roll back'],
      ]);

      // Unclearing an imported entry is an edit: the rollback asks what to do with it.
      await page.locator('table.register tbody tr', { hasText: 'Corner Coffee' }).getByRole('button', { name: 'Cleared — click to unclear' }).click();
      await card(page, 'Import history').locator('tbody tr').nth(1).getByRole('button', { name: 'Roll back' }).click();
      const rollback = card(page, 'Roll back — you edited some of these entries');
      await rollback.getByText('1 of 2 imported entries were changed by hand after the import. Choose what happens to them:').waitFor();
      assert.deepEqual(
        await rollback.locator('tbody tr').evaluateAll((rows) => rows.map((r) => [...r.children].map((td) => td.textContent))),
        [[shortDate('2026-01-05'), 'Corner Coffee', '$4.50']],
      );
      await page.screenshot({ path: join(shots, 'banking-import-rollback.png'), fullPage: true });
      await rollback.getByRole('button', { name: 'Keep my edited entries, remove the rest' }).dblclick();
      await waitForStatus(page, 'Import a statement', 'Rolled back 1 entry, kept 1 you had edited.');
      await rollback.waitFor({ state: 'detached' });
      assert.deepEqual(await registerDescriptions(page), ['Corner Coffee']);
      assert.deepEqual((await historyRows(page)).map((row) => row[2]), ['Committed', 'Rolled back']);
      await page.screenshot({ path: join(shots, 'banking-import-history.png'), fullPage: true });
    },
  ],
  [
    'Banking import: an OFX sets the opening balance on a yes, and a second staging is discarded',
    async ({ page, url }) => {
      const { ofx } = statementFiles();
      await freshAccount(page, url);
      await choose(page, ofx);
      const review = card(page, 'Review import');
      assert.equal(
        await review.locator('p.muted').first().textContent(),
        'Parsed 2 entries · OFX · net +$1,157.90. Nothing is applied until you commit.',
      );
      await review.getByText('Tip: this looks like account ••6789 — give it a name above.').waitFor();
      await review.getByRole('cell', { name: 'OFX F3: unusable DTPOSTED "2026"' }).waitFor();
      await acknowledgeAll(page);
      await review.getByRole('button', { name: 'Commit to register' }).click();
      assert.equal(
        await answer(page, 'Yes'),
        'This file shows the account held $1,000.00 before its first entry. Set that as the opening balance so your register matches the bank?',
      );
      await waitForStatus(page, 'Import a statement', 'Committed 2 entries (+$1,157.90). Opening balance set to $1,000.00.');
      const register = page.locator('.tile').filter({ hasText: 'Register balance' });
      await register.getByText('$2,157.90').waitFor();

      await choose(page, ofx);
      await review.getByRole('button', { name: 'Discard' }).click();
      assert.equal(await answer(page, 'Yes'), 'Discard this staged import? The file was never applied to your register.');
      await waitForStatus(page, 'Import a statement', 'Import discarded — nothing was changed.');
      assert.deepEqual((await historyRows(page)).map((row) => [row[2], row[3], row[4]]), [
        ['Discarded', '2', ''],
        ['Committed', '2', 'Roll back'],
      ]);
    },
  ],
  [
    'Banking import: a headerless semicolon CSV mapped by hand and remembered, then the next file of its layout read with it',
    async ({ page, url, shots }) => {
      const { giroJan, giroFeb } = statementFiles();
      await freshAccount(page, url);
      await choose(page, giroJan);
      const review = card(page, 'Review import');
      await review.getByText('The columns of giro-jan.csv were not recognised.', { exact: false }).waitFor();
      const column = (n) => review.getByLabel(`Column ${n}`);
      assert.deepEqual(await Promise.all([1, 2, 3, 4].map((n) => column(n).inputValue())), ['date', 'description', 'amount', 'ignore']);
      const summary = review.locator('.mapping-summary');
      assert.equal(await summary.textContent(), '3 entries from the first 3 rows · net +$595.50');

      // A wrong choice shows at once in the entries as read; the right one puts them back.
      await review.getByLabel('Decimal mark').selectOption('.');
      await summary.getByText('net −$90,448.50', { exact: false }).waitFor();
      await review.getByLabel('Decimal mark').selectOption(',');
      await column(4).selectOption('balance');
      assert.deepEqual(await Promise.all([1, 2, 3, 4].map((n) => column(n).inputValue())), ['date', 'description', 'amount', 'balance']);
      assert.deepEqual(
        await review.locator('.mapping-entries tbody tr').evaluateAll((rows) => rows.map((r) => [...r.children].map((td) => td.textContent))),
        [
          [shortDate('2026-01-02'), 'KARTE 1234 BAECKEREI', '', '−$4.50'],
          [shortDate('2026-01-15'), 'GEHALT ACME GMBH', '', '+$1,500.00'],
          [shortDate('2026-01-20'), 'MIETE', '', '−$900.00'],
        ],
      );
      await review.getByLabel('Layout name').fill('Giro');
      await review.getByRole('button', { name: 'Remember this layout' }).click();
      await waitForStatus(page, 'Review import', 'Layout remembered as "Giro". The next file laid out like this one is read with it.');
      await page.screenshot({ path: join(shots, 'banking-import-mapping.png'), fullPage: true });

      await review.getByRole('button', { name: 'Import with this mapping' }).click();
      await review.getByRole('button', { name: 'Commit to register' }).waitFor();
      assert.equal(
        await review.locator('p.muted').first().textContent(),
        'Parsed 3 entries · CSV · net +$595.50 · dates read as day/month/year. Nothing is applied until you commit.',
      );
      await review.getByText('Read with your remembered layout "Giro".').waitFor();
      await review.getByRole('button', { name: 'Commit to register' }).click();
      assert.equal(
        await answer(page, 'No'),
        'This file shows the account held $1,000.00 before its first entry. Set that as the opening balance so your register matches the bank?',
      );
      await waitForStatus(page, 'Import a statement', 'Committed 3 entries (+$595.50).');

      // The next month: no mapping table, the remembered layout reads it.
      await choose(page, giroFeb);
      await review.getByText('Read with your remembered layout "Giro".').waitFor();
      assert.equal(await review.getByRole('button', { name: 'Import with this mapping' }).count(), 0);
      assert.equal(
        await review.locator('p.muted').first().textContent(),
        'Parsed 2 entries · CSV · net +$1,496.20 · dates read as day/month/year. Nothing is applied until you commit.',
      );
      await page.screenshot({ path: join(shots, 'banking-import-remembered.png'), fullPage: true });
      await review.getByRole('button', { name: 'Commit to register' }).click();
      await answer(page, 'No');
      await waitForStatus(page, 'Import a statement', 'Committed 2 entries (+$1,496.20).');
      assert.deepEqual(await registerDescriptions(page), ['GEHALT ACME GMBH', 'KARTE 1234 BAECKEREI', 'MIETE', 'GEHALT ACME GMBH', 'KARTE 1234 BAECKEREI']);

      // Settings lists the layout with the way to forget it.
      await page.getByRole('tab', { name: 'Settings' }).click();
      const layouts = card(page, 'Remembered statement layouts');
      await layouts.getByRole('cell', { name: 'Giro', exact: true }).waitFor();
      assert.deepEqual(
        await layouts.locator('tbody tr').evaluateAll((rows) => rows.map((r) => [...r.children].slice(0, 2).map((td) => td.textContent))),
        [['Giro', 'Date · Description · Amount · Balance (semicolons, day first, decimal comma)']],
      );
      await layouts.getByRole('button', { name: 'Forget Giro' }).click();
      await answer(page, 'Yes');
      await layouts.getByText('Forgot the layout "Giro".').waitFor();
      await layouts.getByText('None yet.', { exact: false }).waitFor();
    },
  ],
];
