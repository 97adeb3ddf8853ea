import type Database from 'better-sqlite3';
import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../../db/node-sqlite';
import { createBankAccount, deleteBankAccount } from '../bank-accounts';
import { sha256Hex } from '../../model/hashing';
import { runMigrations } from '../migrations';
import { addTransaction, deleteTransaction, listTransactions, updateTransaction } from '../register';
import {
  commitImportBatch,
  decideStagedRow,
  discardImportBatch,
  listImportBatches,
  listImportIssues,
  listStagedRows,
  resolveImportIssue,
  rollbackImportBatch,
  stageStatement,
  verifyImportLog,
} from './pipeline';
import { SHARED_IMPORT_ID_TEXT, SUM_MISMATCH_TEXT } from './commit';
import { UserError } from '../../model/user-error';

const csv = (...rows: string[]): string => ['Date,Description,Amount', ...rows].join('\n');
const ROWS = ['2026-01-01,Coffee,-3.50', '2026-01-02,Pay,1000.00', '2026-01-03,Rent,-700.00', '2026-01-04,Grocer,-42.10'];

async function setUp() {
  const db = openNodeSqlite();
  await runMigrations(db);
  const accountId = await createBankAccount(db, { type: 'checking', name: 'Main' });
  const stage = (text: string, filename = 'statement.csv') => stageStatement(db, { accountId, filename, text });
  const count = (sql: string, ...values: string[]) =>
    (db.raw.prepare(`SELECT COUNT(*) AS n FROM ${sql}`).get(...values) as { n: number }).n;
  const dispositions = (batchId: string) =>
    (db.raw.prepare('SELECT disposition FROM staged_transaction WHERE batch_id = ? ORDER BY rowid').all(batchId) as {
      disposition: string;
    }[]).map((row) => row.disposition);
  const events = () => (db.raw.prepare('SELECT event FROM import_log ORDER BY seq').all() as { event: string }[]).map((r) => r.event);
  /** The chain must hold after every operation. */
  const expectLogIntact = async () => expect(await verifyImportLog(db)).toEqual(expect.objectContaining({ ok: true, badSeq: null }));
  return { db, accountId, stage, count, dispositions, events, expectLogIntact };
}

describe('statement import', () => {
  it('stages and commits a statement into cleared register entries', async () => {
    const { db, accountId, stage, events, expectLogIntact } = await setUp();
    const staged = await stage(csv(...ROWS, 'someday,Broken,1.00'));
    expect(staged).toEqual({
      batchId: staged.batchId,
      format: 'csv',
      parsedCount: 4,
      parsedSumCents: -350 + 100000 - 70000 - 4210,
      autoDupCount: 0,
      issueCount: 1,
      matchCount: 0,
      dateOrder: 'mdy',
    });
    const [issue] = await listImportIssues(db, staged.batchId);
    expect(issue).toMatchObject({ issueType: 'bad_date', severity: 'blocker', resolution: 'open', stagedId: null });
    expect(issue.detail).toBe('Line 6: unusable date "someday"');
    await resolveImportIssue(db, issue.id, 'exclude');
    await expectLogIntact();

    expect(await commitImportBatch(db, staged.batchId)).toEqual({
      committed: 4, matched: 0, skippedDup: 0, excluded: 0, committedSumCents: 25440,
    });
    const entries = await listTransactions(db, accountId);
    expect(entries.map((e) => [e.date, e.descr, e.type, e.amountCents, e.cleared, e.importId])).toEqual([
      ['2026-01-01', 'Coffee', 'debit', 350, true, 'csv:2026-01-01|350|d|coffee#0'],
      ['2026-01-02', 'Pay', 'credit', 100000, true, 'csv:2026-01-02|100000|c|pay#0'],
      ['2026-01-03', 'Rent', 'debit', 70000, true, 'csv:2026-01-03|70000|d|rent#0'],
      ['2026-01-04', 'Grocer', 'debit', 4210, true, 'csv:2026-01-04|4210|d|grocer#0'],
    ]);
    expect(db.raw.prepare('SELECT COUNT(*) AS n FROM bank_transaction WHERE modified_at IS NOT NULL').get()).toEqual({ n: 0 });
    const [summary] = await listImportBatches(db, accountId);
    expect(summary).toMatchObject({
      status: 'committed', committedCount: 4, skippedDupCount: 0, excludedCount: 0, openIssueCount: 0,
      parsedCount: 4, filename: 'statement.csv', sourceLabel: '',
    });
    expect(summary.committedAt).not.toBeNull();
    expect(events()).toEqual(['parse', 'issue_resolved', 'commit']);
    await expectLogIntact();
  });

  it('skips rows already in the register, whether they arrived before staging or before commit', async () => {
    const { db, stage, dispositions, count, expectLogIntact } = await setUp();
    const text = csv(...ROWS);
    const first = await stage(text);
    const second = await stage(text);
    expect(second.autoDupCount).toBe(0);
    expect(await commitImportBatch(db, first.batchId)).toMatchObject({ committed: 4, skippedDup: 0 });
    expect(await commitImportBatch(db, second.batchId)).toEqual({ committed: 0, matched: 0, skippedDup: 4, excluded: 0, committedSumCents: 0 });
    expect(dispositions(second.batchId)).toEqual(['auto_dup', 'auto_dup', 'auto_dup', 'auto_dup']);

    const third = await stage(text);
    expect(third.autoDupCount).toBe(third.parsedCount);
    expect(await commitImportBatch(db, third.batchId)).toMatchObject({ committed: 0, skippedDup: 4 });
    expect(count('bank_transaction')).toBe(4);
    await expectLogIntact();
  });

  it('adds only the new rows of an overlapping statement', async () => {
    const { db, accountId, stage } = await setUp();
    await commitImportBatch(db, (await stage(csv(...ROWS.slice(0, 3)))).batchId);
    const overlap = await stage(csv(...ROWS.slice(1), '2026-01-05,Book,-12.00'));
    expect(overlap.autoDupCount).toBe(2);
    expect(await commitImportBatch(db, overlap.batchId)).toMatchObject({ committed: 2, skippedDup: 2 });
    expect((await listTransactions(db, accountId)).map((e) => e.descr)).toEqual(['Coffee', 'Pay', 'Rent', 'Grocer', 'Book']);
  });

  it('refuses to commit while issues are open, naming how many', async () => {
    const { db, stage, expectLogIntact } = await setUp();
    const { batchId } = await stage(csv('bad,A,1', ROWS[0], '2026-01-09,B,'));
    const issues = await listImportIssues(db, batchId);
    await expect(commitImportBatch(db, batchId)).rejects.toThrow('2 unresolved issues — review before committing');
    await resolveImportIssue(db, issues[0].id, 'exclude');
    await expect(commitImportBatch(db, batchId)).rejects.toThrow('1 unresolved issue — review before committing');
    await resolveImportIssue(db, issues[1].id, 'keep');
    expect(await commitImportBatch(db, batchId)).toMatchObject({ committed: 1 });
    await expect(resolveImportIssue(db, 'no-such-issue', 'keep')).rejects.toThrow('Issue not found');
    await expectLogIntact();
  });

  it('writes nothing at all for a statement that yields nothing', async () => {
    const { stage, count, events } = await setUp();
    await expect(stage('Date,Description,Amount\n\n')).rejects.toThrow('No transactions found in that file');
    expect([count('import_batch'), count('import_evidence'), events()]).toEqual([0, 0, []]);
  });

  it('logs a matched commit with the entries it updated, and its rollback with how many it restored', async () => {
    const { db, accountId, stage, expectLogIntact } = await setUp();
    const handId = await addTransaction(db, { accountId, date: '2026-01-02', descr: 'Rent', memo: 'by hand', type: 'debit', amountCents: 70000, cleared: false });
    const { batchId } = await stage(csv(ROWS[0], ROWS[2]));
    const [coffee] = (await listStagedRows(db, batchId, 0, 1)).rows;
    await decideStagedRow(db, batchId, coffee.id, 'exclude');
    expect(await commitImportBatch(db, batchId)).toMatchObject({ committed: 0, matched: 1, excluded: 1 });
    expect(db.raw.prepare('SELECT match_prior AS prior FROM staged_transaction WHERE match_prior IS NOT NULL').all()).toEqual([
      { prior: '{"cleared":false,"memo":"by hand","modifiedAt":null}' },
    ]);
    await rollbackImportBatch(db, batchId, 'everything');
    const details = db.raw.prepare("SELECT event, detail FROM import_log WHERE event IN ('row_decided', 'commit', 'rollback') ORDER BY seq").all();
    expect(details).toEqual([
      { event: 'row_decided', detail: `{"stagedId":"${coffee.id}","decision":"exclude"}` },
      { event: 'commit', detail: `{"committed":0,"skippedDup":0,"excluded":1,"committedSumCents":0,"txnCount":0,"matched":1,"matchedTxnIds":["${handId}"]}` },
      { event: 'rollback', detail: '{"mode":"everything","deleted":0,"kept":0,"restored":1}' },
    ]);
    await expectLogIntact();
  });

  it('allows each batch operation only in its status', async () => {
    const { db, stage, events } = await setUp();
    const { batchId } = await stage(csv(ROWS[0]));
    await expect(rollbackImportBatch(db, batchId, 'everything')).rejects.toThrow('Batch is staged, not committed');
    await commitImportBatch(db, batchId);
    await expect(commitImportBatch(db, batchId)).rejects.toThrow('Batch is committed, not staged');
    await expect(discardImportBatch(db, batchId)).rejects.toThrow('Batch is committed, not staged');
    await rollbackImportBatch(db, batchId, 'everything');
    await expect(rollbackImportBatch(db, batchId, 'keep-edited')).rejects.toThrow('Batch is rolled_back, not committed');
    for (const attempt of [
      () => commitImportBatch(db, 'missing'),
      () => discardImportBatch(db, 'missing'),
      () => rollbackImportBatch(db, 'missing', 'everything'),
    ]) {
      await expect(attempt()).rejects.toThrow('Batch not found');
    }
    // Failed operations leave no trace in the log.
    expect(events()).toEqual(['parse', 'commit', 'rollback']);
  });

  it('discards a staged batch but keeps its row for the history', async () => {
    const { db, accountId, stage, count, expectLogIntact } = await setUp();
    const { batchId } = await stage(csv(ROWS[0], 'bad,A,1'));
    await discardImportBatch(db, batchId);
    expect((await listImportBatches(db, accountId))[0]).toMatchObject({ id: batchId, status: 'discarded', openIssueCount: 0 });
    for (const table of ['staged_transaction', 'import_issue', 'import_evidence']) {
      expect(count(`${table} WHERE batch_id = ?`, batchId)).toBe(0);
    }
    await expect(discardImportBatch(db, batchId)).rejects.toThrow('Batch is discarded, not staged');
    await expectLogIntact();
  });

  it('reports nothing to roll back once the entries were deleted by hand', async () => {
    const { db, accountId, stage } = await setUp();
    const { batchId } = await stage(csv(...ROWS));
    await commitImportBatch(db, batchId);
    for (const entry of await listTransactions(db, accountId)) await deleteTransaction(db, entry.id);
    expect(await rollbackImportBatch(db, batchId, 'check')).toEqual({ totalCommitted: 0, modifiedRows: [] });
  });

  it('keeps entries edited since the commit, and a re-import stages only the others', async () => {
    const { db, accountId, stage, dispositions, events, expectLogIntact } = await setUp();
    const text = csv(...ROWS);
    const { batchId } = await stage(text);
    await commitImportBatch(db, batchId);
    const rent = (await listTransactions(db, accountId)).find((e) => e.descr === 'Rent');
    await updateTransaction(db, rent!.id, { cleared: false });

    expect(await rollbackImportBatch(db, batchId, 'check')).toEqual({
      totalCommitted: 4,
      modifiedRows: [{ id: rent!.id, date: '2026-01-03', descr: 'Rent', amountCents: 70000 }],
    });
    expect(await rollbackImportBatch(db, batchId, 'keep-edited')).toEqual({ deleted: 3, kept: 1, restored: 0 });
    expect((await listTransactions(db, accountId)).map((e) => e.descr)).toEqual(['Rent']);
    expect((await listImportBatches(db, accountId))[0]).toMatchObject({ status: 'rolled_back', committedCount: 4 });

    const again = await stage(text);
    expect(dispositions(again.batchId)).toEqual(['include', 'include', 'auto_dup', 'include']);
    expect(await commitImportBatch(db, again.batchId)).toMatchObject({ committed: 3, skippedDup: 1 });
    expect(events()).toEqual(['parse', 'commit', 'rollback', 'parse', 'commit']);
    await expectLogIntact();
  });

  it.each([
    [
      'a batch claiming a row it does not hold',
      (db: Database.Database, batchId: string) => db.prepare('UPDATE import_batch SET parsed_count = 5 WHERE id = ?').run(batchId),
      'SUM_MISMATCH: committed 4/4, sum 25440/25440, total 4/5',
    ],
    [
      'entries landing with other amounts than staged',
      (db: Database.Database) =>
        db.exec(`CREATE TEMP TRIGGER tamper AFTER INSERT ON bank_transaction
                 BEGIN UPDATE bank_transaction SET amount_cents = amount_cents + 1 WHERE id = NEW.id; END`),
      'SUM_MISMATCH: committed 4/4, sum 25438/25440, total 4/4',
    ],
  ])('records a failed count check as a blocking issue and a commit_failed event: %s', async (_case, tamper, message) => {
    const { db, accountId, stage, events, expectLogIntact } = await setUp();
    const { batchId } = await stage(csv(...ROWS));
    tamper(db.raw, batchId);
    // The user reads what happened; the figures go to the issue and the log.
    await expect(commitImportBatch(db, batchId)).rejects.toThrow(new UserError(SUM_MISMATCH_TEXT));

    expect(await listTransactions(db, accountId)).toEqual([]);
    expect((await listImportBatches(db, accountId))[0].status).toBe('staged');
    const [issue] = await listImportIssues(db, batchId);
    expect(issue).toMatchObject({ issueType: 'sum_mismatch', severity: 'blocker', detail: message, resolution: 'open', stagedId: null });
    expect(events()).toEqual(['parse', 'commit_failed']);
    expect(db.raw.prepare("SELECT detail FROM import_log WHERE event = 'commit_failed'").get()).toEqual({
      detail: JSON.stringify({ error: message }),
    });
    await expect(commitImportBatch(db, batchId)).rejects.toThrow('1 unresolved issue — review before committing');
    await expectLogIntact();
  });

  it('undoes a commit that breaks the unique import id, saying so in plain words and keeping the batch staged', async () => {
    const { db, accountId, stage, events } = await setUp();
    // Two identical entries without a FITID share one import id.
    const trn = '<STMTTRN><TRNAMT>-5.00<DTPOSTED>20260101<NAME>Fee</STMTTRN>';
    const { batchId } = await stage(`<OFX>${trn}${trn}</OFX>`, 'bank.ofx');
    const failure = await commitImportBatch(db, batchId).catch((error: unknown) => error);
    expect(failure).toEqual(new UserError(SHARED_IMPORT_ID_TEXT));
    expect(String((failure as Error).cause)).toMatch(/UNIQUE constraint failed/);
    expect(await listTransactions(db, accountId)).toEqual([]);
    expect(await listImportIssues(db, batchId)).toEqual([]);
    expect((await listImportBatches(db, accountId))[0].status).toBe('staged');
    expect(events()).toEqual(['parse']);
  });

  it('writes nothing for a file that cannot be read', async () => {
    const { stage, count } = await setUp();
    await expect(stage('hello', 'notes.txt')).rejects.toThrow('Unrecognized file — expected .ofx, .qfx, .qif, .csv, MT940 (.sta) or CAMT (.xml)');
    expect(count('import_batch') + count('import_log')).toBe(0);
  });

  it('stores non-ASCII statements as their UTF-8 bytes and hashes the same bytes', async () => {
    const { db, stage } = await setUp();
    const text = csv('2026-01-01,Café Zürich €,-4.50', '2026-01-02,日本料理,-12.00');
    const { batchId } = await stage(text, 'relevé.csv');
    const bytes = Buffer.from(text, 'utf8');
    expect(db.raw.prepare('SELECT content_b64 AS b64, filename FROM import_evidence').get()).toEqual({
      b64: bytes.toString('base64'),
      filename: 'relevé.csv',
    });
    expect(db.raw.prepare('SELECT file_sha256 AS hash, file_bytes AS size FROM import_batch WHERE id = ?').get(batchId)).toEqual({
      hash: sha256Hex(text),
      size: bytes.length,
    });
    // Each row's hash is of its line's bytes as the file holds it.
    const lineHash = (line: string) => createHash('sha256').update(Buffer.from(line, 'utf8')).digest('hex');
    expect(db.raw.prepare('SELECT raw_row_sha256 AS hash FROM staged_transaction ORDER BY rowid').all()).toEqual([
      { hash: lineHash('2026-01-01,Café Zürich €,-4.50') },
      { hash: lineHash('2026-01-02,日本料理,-12.00') },
    ]);
    const [parse] = db.raw.prepare('SELECT detail FROM import_log').all() as { detail: string }[];
    expect(parse.detail).toBe(
      `{"filename":"relevé.csv","fileSha256":"${sha256Hex(text)}","format":"csv","parsedCount":2,` +
        '"parsedSumCents":-1650,"autoDupCount":0,"issueCount":0}',
    );
  });

  it('stages and commits statements larger than one insert statement holds', async () => {
    const { db, accountId, stage, count } = await setUp();
    const rows = Array.from({ length: 2_345 }, (_, i) => `2026-02-01,Card ${i % 7},-${(i % 50) + 1}.25`);
    const { batchId, parsedCount } = await stage(csv(...rows));
    expect(parsedCount).toBe(2_345);
    expect(await commitImportBatch(db, batchId)).toMatchObject({ committed: 2_345, skippedDup: 0 });
    expect(count('staged_transaction WHERE committed_txn_id IS NULL')).toBe(0);
    expect((await listTransactions(db, accountId)).length).toBe(2_345);
    expect(await rollbackImportBatch(db, batchId, 'everything')).toEqual({ deleted: 2_345, kept: 0, restored: 0 });
  });

  it('deletes an account with its batches while the log keeps their events', async () => {
    const { db, accountId, stage, count, expectLogIntact } = await setUp();
    await stage(csv(ROWS[0], 'bad,A,1'));
    await deleteBankAccount(db, accountId);
    for (const table of ['import_batch', 'staged_transaction', 'import_issue', 'import_evidence']) {
      expect(count(table)).toBe(0);
    }
    expect(count('import_log')).toBe(1);
    await expectLogIntact();
  });
});
