// One table of statement-import cases, run against both backends through the methods the
// application calls: the Store over real SQLite, and the browser preview's store.
//
// Deliberate differences, each tested on its own side only:
// - Two entries of one statement that share a derived import id (no FITID, same date, amount
//   and type): the database's unique index refuses the commit and the batch stays staged
//   (store/import/pipeline.test.ts); the preview store keeps no such index and commits both.
// - The count-and-sum check after a commit (SUM_MISMATCH) guards what the database wrote; the
//   preview store writes its memory directly and has no such check.
// - What the database stores beside the results (dispositions of staged rows, the statement's
//   bytes and hashes, the log's rows) is read back only in the Store's own tests; the preview
//   store's log is tampered with only in its own tests.
import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import type { DataClient } from '../store/data-client';
import { decodeStatementBytes, formerStatementText } from '../statements/decode';
import { openStore } from '../store/store';
import { MockClient } from './mock-client';

const BACKENDS: [name: string, open: () => Promise<DataClient>][] = [
  ['the Store over SQLite', () => openStore(openNodeSqlite())],
  ['the preview store', async () => new MockClient()],
];

const csv = (...rows: string[]): string => ['Date,Description,Amount', ...rows].join('\n');
const ROWS = ['2026-01-01,Coffee,-3.50', '2026-01-02,Pay,1000.00', '2026-01-03,Rent,-700.00', '2026-01-04,Grocer,-42.10'];
const ROWS_SUM = -350 + 100000 - 70000 - 4210;

interface Context {
  client: DataClient;
  accountId: string;
  stage(text: string, filename?: string): ReturnType<DataClient['stageStatement']>;
  descriptions(): Promise<string[]>;
}

const CASES: [name: string, run: (context: Context) => Promise<void>][] = [
  [
    'stages and commits a statement into cleared register entries',
    async ({ client, accountId, stage }) => {
      const staged = await stage(csv(...ROWS, 'someday,Broken,1.00'));
      expect(staged).toEqual({
        batchId: staged.batchId,
        format: 'csv',
        parsedCount: 4,
        parsedSumCents: ROWS_SUM,
        autoDupCount: 0,
        issueCount: 1,
        matchCount: 0,
        dateOrder: 'mdy',
      });
      const [issue, ...more] = await client.listImportIssues(staged.batchId);
      expect(more).toEqual([]);
      expect(issue).toMatchObject({
        batchId: staged.batchId,
        issueType: 'bad_date',
        severity: 'blocker',
        resolution: 'open',
        stagedId: null,
        detail: 'Line 6: unusable date "someday"',
      });
      await client.resolveImportIssue(issue!.id, 'exclude');
      expect(await client.commitImportBatch(staged.batchId)).toEqual({
        committed: 4,
        matched: 0,
        skippedDup: 0,
        excluded: 0,
        committedSumCents: ROWS_SUM,
      });
      const entries = await client.listTransactions(accountId);
      expect(entries.map((e) => [e.date, e.descr, e.type, e.amountCents, e.cleared, e.importId])).toEqual([
        ['2026-01-01', 'Coffee', 'debit', 350, true, 'csv:2026-01-01|350|d|coffee#0'],
        ['2026-01-02', 'Pay', 'credit', 100000, true, 'csv:2026-01-02|100000|c|pay#0'],
        ['2026-01-03', 'Rent', 'debit', 70000, true, 'csv:2026-01-03|70000|d|rent#0'],
        ['2026-01-04', 'Grocer', 'debit', 4210, true, 'csv:2026-01-04|4210|d|grocer#0'],
      ]);
      const [summary] = await client.listImportBatches(accountId);
      expect(summary).toMatchObject({
        id: staged.batchId,
        accountId,
        status: 'committed',
        parsedCount: 4,
        parsedSumCents: ROWS_SUM,
        committedCount: 4,
        skippedDupCount: 0,
        excludedCount: 0,
        openIssueCount: 0,
        filename: 'statement.csv',
        format: 'csv',
        sourceLabel: '',
      });
      expect(summary!.committedAt).not.toBeNull();
    },
  ],
  [
    'skips rows already in the register, whether they arrived before staging or before commit',
    async ({ client, accountId, stage, descriptions }) => {
      const text = csv(...ROWS);
      const first = await stage(text);
      const second = await stage(text);
      expect(second.autoDupCount).toBe(0);
      expect(await client.commitImportBatch(first.batchId)).toEqual({
        committed: 4,
        matched: 0,
        skippedDup: 0,
        excluded: 0,
        committedSumCents: ROWS_SUM,
      });
      expect(await client.commitImportBatch(second.batchId)).toEqual({
        committed: 0,
        matched: 0,
        skippedDup: 4,
        excluded: 0,
        committedSumCents: 0,
      });
      const third = await stage(text);
      expect(third.autoDupCount).toBe(third.parsedCount);
      expect(await client.commitImportBatch(third.batchId)).toMatchObject({ committed: 0, skippedDup: 4 });
      expect(await descriptions()).toEqual(['Coffee', 'Pay', 'Rent', 'Grocer']);
      const batches = await client.listImportBatches(accountId);
      expect(batches.map((b) => [b.committedCount, b.skippedDupCount])).toEqual([
        [0, 4],
        [0, 4],
        [4, 0],
      ]);
    },
  ],
  [
    'adds only the new rows of an overlapping statement',
    async ({ client, stage, descriptions }) => {
      await client.commitImportBatch((await stage(csv(...ROWS.slice(0, 3)))).batchId);
      const overlap = await stage(csv(...ROWS.slice(1), '2026-01-05,Book,-12.00'));
      expect(overlap.autoDupCount).toBe(2);
      expect(await client.commitImportBatch(overlap.batchId)).toEqual({
        committed: 2,
        matched: 0,
        skippedDup: 2,
        excluded: 0,
        committedSumCents: -4210 - 1200,
      });
      expect(await descriptions()).toEqual(['Coffee', 'Pay', 'Rent', 'Grocer', 'Book']);
    },
  ],
  [
    'knows the rows of a Windows-1252 statement imported when it was read as UTF-8',
    async ({ client, accountId, descriptions }) => {
      const rows = ['2026-01-01,Café,-3.50', '2026-01-01,Café,-3.50', '2026-01-02,Crème brûlée,-8.00', '2026-01-03,Pay,1000.00'];
      const windows1252 = (lines: string[]) => Uint8Array.from(csv(...lines), (letter) => letter.charCodeAt(0));
      const january = windows1252(rows);
      // Imported before the code page was read: U+FFFD for each accented letter, ids made of it.
      const before = await client.stageStatement({ accountId, filename: 'jan.csv', text: new TextDecoder().decode(january) });
      expect(await client.commitImportBatch(before.batchId)).toMatchObject({ committed: 4 });

      const read = (bytes: Uint8Array) => ({ text: decodeStatementBytes(bytes), priorText: formerStatementText(bytes)! });
      const withoutPrior = await client.stageStatement({ accountId, filename: 'jan.csv', text: read(january).text });
      expect(withoutPrior.autoDupCount).toBe(1);
      await client.discardImportBatch(withoutPrior.batchId);
      const again = await client.stageStatement({ accountId, filename: 'jan.csv', ...read(january) });
      expect(again).toMatchObject({ parsedCount: 4, autoDupCount: 4 });
      expect(await client.commitImportBatch(again.batchId)).toMatchObject({ committed: 0, skippedDup: 4 });

      const february = windows1252([...rows, '2026-02-01,Boulangère,-5.00']);
      const next = await client.stageStatement({ accountId, filename: 'feb.csv', ...read(february) });
      expect(next).toMatchObject({ parsedCount: 5, autoDupCount: 4 });
      expect(await client.commitImportBatch(next.batchId)).toMatchObject({ committed: 1, skippedDup: 4 });
      expect(await descriptions()).toEqual(['Caf\ufffd', 'Caf\ufffd', 'Cr\ufffdme br\ufffdl\ufffde', 'Pay', 'Boulangère']);
    },
  ],
  [
    'refuses to commit while issues are open, naming how many',
    async ({ client, accountId, stage, descriptions }) => {
      const { batchId } = await stage(csv('bad,A,1', ROWS[0]!, '2026-01-09,B,'));
      const issues = await client.listImportIssues(batchId);
      expect(issues.map((i) => i.issueType)).toEqual(['bad_date', 'bad_amount']);
      await expect(client.commitImportBatch(batchId)).rejects.toThrow('2 unresolved issues — review before committing');
      await client.resolveImportIssue(issues[0]!.id, 'exclude');
      expect((await client.listImportBatches(accountId))[0]!.openIssueCount).toBe(1);
      await expect(client.commitImportBatch(batchId)).rejects.toThrow('1 unresolved issue — review before committing');
      await client.resolveImportIssue(issues[1]!.id, 'keep');
      expect(await client.commitImportBatch(batchId)).toMatchObject({ committed: 1, committedSumCents: -350 });
      expect(await descriptions()).toEqual(['Coffee']);
      await expect(client.resolveImportIssue('no-such-issue', 'keep')).rejects.toThrow('Issue not found');
    },
  ],
  [
    'acknowledges every open issue of one kind at once, leaving the other kinds open',
    async ({ client, accountId, stage }) => {
      const { batchId } = await stage(csv('bad,A,1', 'worse,B,2', ROWS[0]!, '2026-01-09,C,'));
      expect(await client.resolveImportIssues(batchId, 'bad_date', 'exclude')).toBe(2);
      expect(await client.resolveImportIssues(batchId, 'bad_date', 'exclude')).toBe(0);
      expect((await client.listImportIssues(batchId)).map((i) => [i.issueType, i.resolution])).toEqual([
        ['bad_date', 'exclude'],
        ['bad_date', 'exclude'],
        ['bad_amount', 'open'],
      ]);
      expect((await client.listImportBatches(accountId))[0]!.openIssueCount).toBe(1);
      await client.discardImportBatch(batchId);
      await expect(client.resolveImportIssues(batchId, 'bad_amount', 'exclude')).rejects.toThrow('Batch is discarded, not staged');
    },
  ],
  [
    'refuses a statement that yields nothing, in words, writing nothing',
    async ({ client, accountId, stage }) => {
      await expect(stage('Date,Description,Amount\n\n')).rejects.toThrow('No transactions found in that file, so nothing was staged.');
      expect(await client.listImportBatches(accountId)).toEqual([]);
    },
  ],
  [
    'lists the staged rows by date a page at a time; an excluded row is left out of the commit',
    async ({ client, stage, descriptions }) => {
      const { batchId } = await stage(csv(ROWS[3]!, ROWS[1]!, ROWS[0]!, ROWS[2]!));
      const first = await client.listStagedRows(batchId, 0, 3);
      expect(first.total).toBe(4);
      expect(first.rows.map((r) => [r.date, r.descr, r.disposition, r.match])).toEqual([
        ['2026-01-01', 'Coffee', 'include', null],
        ['2026-01-02', 'Pay', 'include', null],
        ['2026-01-03', 'Rent', 'include', null],
      ]);
      expect((await client.listStagedRows(batchId, 3, 3)).rows.map((r) => r.descr)).toEqual(['Grocer']);
      expect(first.totals).toEqual({ toAdd: 4, toAddCents: ROWS_SUM, toMatch: 0, refusedMatches: 0, duplicates: 0, excluded: 0 });

      const coffee = first.rows[0]!;
      await client.decideStagedRow(batchId, coffee.id, 'exclude');
      await client.decideStagedRow(batchId, first.rows[1]!.id, 'exclude');
      await client.decideStagedRow(batchId, first.rows[1]!.id, 'include');
      expect((await client.listStagedRows(batchId, 0, 1)).totals).toMatchObject({ toAdd: 3, toAddCents: ROWS_SUM + 350, excluded: 1 });
      await expect(client.decideStagedRow(batchId, coffee.id, 'accept-match')).rejects.toThrow('That row has no match to accept or refuse.');
      await expect(client.decideStagedRow(batchId, 'no-such-row', 'exclude')).rejects.toThrow('Staged row not found');
      expect(await client.commitImportBatch(batchId)).toEqual({
        committed: 3,
        matched: 0,
        skippedDup: 0,
        excluded: 1,
        committedSumCents: ROWS_SUM + 350,
      });
      expect(await descriptions()).toEqual(['Pay', 'Rent', 'Grocer']);
      await expect(client.decideStagedRow(batchId, coffee.id, 'include')).rejects.toThrow('Batch is committed, not staged');
    },
  ],
  [
    'a row matched to an entry typed by hand updates it; a rollback puts the entry back exactly',
    async ({ client, accountId, stage, descriptions }) => {
      const rentId = await client.addTransaction({
        accountId,
        date: '2026-01-01',
        descr: 'Rent — Oak St',
        memo: 'January',
        type: 'debit',
        amountCents: 70000,
        cleared: false,
      });
      await client.updateTransaction(rentId, { memo: 'January rent' });
      const [before] = await client.listTransactions(accountId);
      const staged = await stage(csv(...ROWS.slice(0, 3)));
      expect(staged.matchCount).toBe(1);
      const page = await client.listStagedRows(staged.batchId, 0, 10);
      const rent = page.rows.find((r) => r.descr === 'Rent')!;
      expect(rent.match).toEqual({ txnId: rentId, reason: "same amount, 2 days apart, 'Rent' ~ 'Rent — Oak St'", accepted: true });
      expect(page.totals).toMatchObject({ toAdd: 2, toMatch: 1 });

      expect(await client.commitImportBatch(staged.batchId, { memoFromStatement: true })).toEqual({
        committed: 2,
        matched: 1,
        skippedDup: 0,
        excluded: 0,
        committedSumCents: -350 + 100000,
      });
      const entries = await client.listTransactions(accountId);
      expect(entries.map((e) => e.descr)).toEqual(['Rent — Oak St', 'Coffee', 'Pay']);
      expect(entries[0]).toMatchObject({ id: rentId, date: '2026-01-01', memo: 'Rent', cleared: true, importId: 'csv:2026-01-03|70000|d|rent#0' });
      // The same statement again finds every row already in the register, the matched one too.
      expect((await stage(csv(...ROWS.slice(0, 3)))).autoDupCount).toBe(3);

      expect(await client.rollbackImportBatch(staged.batchId, 'check')).toEqual({ totalCommitted: 3, modifiedRows: [] });
      expect(await client.rollbackImportBatch(staged.batchId, 'everything')).toEqual({ deleted: 2, kept: 0, restored: 1 });
      expect(await client.listTransactions(accountId)).toEqual([before]);
      // Still edited by hand before the import, so a later rollback would treat it as such.
      const again = await stage(csv(ROWS[2]!));
      expect((await client.listStagedRows(again.batchId, 0, 1)).rows[0]!.match?.txnId).toBe(rentId);
      await client.commitImportBatch(again.batchId);
      expect(await client.rollbackImportBatch(again.batchId, 'check')).toEqual({ totalCommitted: 1, modifiedRows: [] });
      expect(await descriptions()).toEqual(['Rent — Oak St']);
    },
  ],
  [
    'a refused match adds the row as its own entry and leaves the entry typed by hand alone',
    async ({ client, accountId, stage, descriptions }) => {
      const rentId = await client.addTransaction({ accountId, date: '2026-01-04', descr: 'Rent', memo: '', type: 'debit', amountCents: 70000, cleared: false });
      const { batchId } = await stage(csv(ROWS[2]!));
      const [row] = (await client.listStagedRows(batchId, 0, 1)).rows;
      await client.decideStagedRow(batchId, row!.id, 'refuse-match');
      expect((await client.listStagedRows(batchId, 0, 1)).totals).toMatchObject({ toAdd: 1, toMatch: 0, refusedMatches: 1 });
      expect(await client.commitImportBatch(batchId)).toMatchObject({ committed: 1, matched: 0 });
      expect(await descriptions()).toEqual(['Rent', 'Rent']);
      expect((await client.listTransactions(accountId)).find((e) => e.id === rentId)).toMatchObject({ importId: null, cleared: false });
    },
  ],
  [
    'a match is offered only to an entry still without import id when the commit runs',
    async ({ client, accountId, stage, descriptions }) => {
      const rentId = await client.addTransaction({ accountId, date: '2026-01-03', descr: 'Rent', memo: '', type: 'debit', amountCents: 70000, cleared: false });
      const { batchId } = await stage(csv(ROWS[2]!));
      await client.updateTransaction(rentId, { amountCents: 71000 });
      expect(await client.commitImportBatch(batchId)).toMatchObject({ committed: 1, matched: 0 });
      expect(await descriptions()).toEqual(['Rent', 'Rent']);
    },
  ],
  [
    'allows each batch operation only in its status',
    async ({ client, stage }) => {
      const { batchId } = await stage(csv(ROWS[0]!));
      await expect(client.rollbackImportBatch(batchId, 'everything')).rejects.toThrow('Batch is staged, not committed');
      await client.commitImportBatch(batchId);
      await expect(client.commitImportBatch(batchId)).rejects.toThrow('Batch is committed, not staged');
      await expect(client.discardImportBatch(batchId)).rejects.toThrow('Batch is committed, not staged');
      await client.rollbackImportBatch(batchId, 'everything');
      await expect(client.rollbackImportBatch(batchId, 'keep-edited')).rejects.toThrow(
        'Batch is rolled_back, not committed',
      );
      for (const attempt of [
        () => client.commitImportBatch('missing'),
        () => client.discardImportBatch('missing'),
        () => client.rollbackImportBatch('missing', 'everything'),
      ]) {
        await expect(attempt()).rejects.toThrow('Batch not found');
      }
    },
  ],
  [
    'discards a staged batch with its issues, keeping the batch for the history',
    async ({ client, accountId, stage, descriptions }) => {
      const { batchId } = await stage(csv(ROWS[0]!, 'bad,A,1'));
      await client.discardImportBatch(batchId);
      expect((await client.listImportBatches(accountId))[0]).toMatchObject({
        id: batchId,
        status: 'discarded',
        openIssueCount: 0,
      });
      expect(await client.listImportIssues(batchId)).toEqual([]);
      expect(await descriptions()).toEqual([]);
      await expect(client.discardImportBatch(batchId)).rejects.toThrow('Batch is discarded, not staged');
    },
  ],
  [
    'reports nothing to roll back once the entries were deleted by hand',
    async ({ client, accountId, stage }) => {
      const { batchId } = await stage(csv(...ROWS));
      await client.commitImportBatch(batchId);
      for (const entry of await client.listTransactions(accountId)) await client.deleteTransaction(entry.id);
      expect(await client.rollbackImportBatch(batchId, 'check')).toEqual({ totalCommitted: 0, modifiedRows: [] });
    },
  ],
  [
    'rolls back only the entries still in the register, keeping those edited since, and a re-import stages the others',
    async ({ client, accountId, stage, descriptions }) => {
      const text = csv(...ROWS);
      const { batchId } = await stage(text);
      await client.commitImportBatch(batchId);
      const entries = await client.listTransactions(accountId);
      const coffee = entries.find((e) => e.descr === 'Coffee')!;
      const rent = entries.find((e) => e.descr === 'Rent')!;
      await client.deleteTransaction(coffee.id);
      await client.updateTransaction(rent.id, { cleared: false });

      expect(await client.rollbackImportBatch(batchId, 'check')).toEqual({
        totalCommitted: 3,
        modifiedRows: [{ id: rent.id, date: '2026-01-03', descr: 'Rent', amountCents: 70000 }],
      });
      expect(await client.rollbackImportBatch(batchId, 'keep-edited')).toEqual({ deleted: 2, kept: 1, restored: 0 });
      expect(await descriptions()).toEqual(['Rent']);
      expect((await client.listImportBatches(accountId))[0]).toMatchObject({ status: 'rolled_back', committedCount: 4 });

      const again = await stage(text);
      expect(again.autoDupCount).toBe(1);
      expect(await client.commitImportBatch(again.batchId)).toMatchObject({ committed: 3, skippedDup: 1 });
      expect(await descriptions()).toEqual(['Coffee', 'Pay', 'Rent', 'Grocer']);
    },
  ],
  [
    'rolls back everything, edited entries included',
    async ({ client, accountId, stage, descriptions }) => {
      const { batchId } = await stage(csv(...ROWS));
      await client.commitImportBatch(batchId);
      const [first] = await client.listTransactions(accountId);
      await client.updateTransaction(first!.id, { memo: 'checked' });
      expect(await client.rollbackImportBatch(batchId, 'everything')).toEqual({ deleted: 4, kept: 0, restored: 0 });
      expect(await descriptions()).toEqual([]);
    },
  ],
  [
    'writes nothing for a file that cannot be read',
    async ({ client, accountId, stage }) => {
      await expect(stage('hello', 'notes.txt')).rejects.toThrow(
        'Unrecognized file — expected .ofx, .qfx, .qif, .csv, MT940 (.sta) or CAMT (.xml)',
      );
      expect(await client.listImportBatches(accountId)).toEqual([]);
    },
  ],
  [
    "forgets an account's batches and issues when the account is deleted",
    async ({ client, accountId, stage }) => {
      const { batchId } = await stage(csv(ROWS[0]!, 'bad,A,1'));
      await client.deleteBankAccount(accountId);
      expect(await client.listImportBatches(accountId)).toEqual([]);
      expect(await client.listImportIssues(batchId)).toEqual([]);
    },
  ],
];

describe.each(BACKENDS)('statement import through %s', (_name, open) => {
  it.each(CASES)('%s', async (_case, run) => {
    const client = await open();
    const accountId = await client.createBankAccount({ type: 'Checking', name: 'Main' });
    await run({
      client,
      accountId,
      stage: (text, filename = 'statement.csv') => client.stageStatement({ accountId, filename, text }),
      descriptions: async () => (await client.listTransactions(accountId)).map((e) => e.descr),
    });
    // Every operation, refused ones included, leaves the log's chain intact.
    expect(await client.verifyImportLog()).toEqual(expect.objectContaining({ ok: true, badSeq: null }));
  });
});
