import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { IMPORT_LOG_GENESIS } from '../../constants';
import { openNodeSqlite } from '../../db/node-sqlite';
import { withTransaction } from '../../db/sql';
import { createBankAccount } from '../bank-accounts';
import { runMigrations } from '../migrations';
import { commitImportBatch } from './commit';
import { appendImportLog, linkHash, purgeImportEvidence, verifyImportLog } from './log';
import { rollbackImportBatch } from './rollback';
import { stageStatement } from './staging';

async function openDatabase() {
  const db = openNodeSqlite();
  await runMigrations(db);
  return db;
}

/** Appends n "discard" events, for chain tests that need rows but no batches. */
async function appendEvents(db: Awaited<ReturnType<typeof openDatabase>>, count: number): Promise<void> {
  for (let i = 0; i < count; i++) {
    await withTransaction(db, (tx) => appendImportLog(tx, 'discard', `batch-${i}`, {}));
  }
}

describe('the import log chain', () => {
  it('verifies an empty log', async () => {
    expect(await verifyImportLog(await openDatabase())).toEqual({ ok: true, events: 0, badSeq: null, badAt: null, badBatchId: null });
  });

  it('hashes each link by the rule the shell checks it with (the same vector as its audit_log_test)', () => {
    const commit = '{"committed":2,"skippedDup":0,"excluded":0,"committedSumCents":-1250,"txnCount":2}';
    const first = linkHash(IMPORT_LOG_GENESIS, '2026-12-01T09:30:00.000Z', 'commit', 'b1', commit);
    expect(first).toBe('b587829996759895275a0a6a32659205de19e70b4515ba688e8f9dbe687123cd');
    expect(linkHash(first, '2026-12-02T10:00:00.000Z', 'evidence_purge', null, '{"retentionDays":0,"purged":["b1"]}')).toBe(
      '89973eb532aaed723ef20d82e8530f031750065c18e5298406c841572b919fc8',
    );
    expect(linkHash(IMPORT_LOG_GENESIS, '2026-12-01T09:30:00.000Z', 'discard', 'café', '{}')).toBe(
      '3d3b319e70d73ac361a70c642cb2382e1a5cf5f343d7c58cb6bcfab644369fdb',
    );
  });

  it('chains each row to the previous one from the genesis text', async () => {
    const db = await openDatabase();
    await withTransaction(db, (tx) => appendImportLog(tx, 'rollback', 'b1', { mode: 'everything', deleted: 2, kept: 0 }));
    await withTransaction(db, (tx) => appendImportLog(tx, 'evidence_purge', null, { retentionDays: 0, purged: ['b1'] }));
    const rows = db.raw.prepare('SELECT * FROM import_log ORDER BY seq').all() as Record<string, string>[];
    expect(IMPORT_LOG_GENESIS).toHaveLength(29);
    expect(rows[0].prev_hash).toBe(IMPORT_LOG_GENESIS);
    expect(rows[0].detail).toBe('{"mode":"everything","deleted":2,"kept":0}');
    expect(rows[1].prev_hash).toBe(rows[0].this_hash);
    expect(rows[1].batch_id).toBeNull();
    expect(await verifyImportLog(db)).toEqual({ ok: true, events: 2, badSeq: null, badAt: null, badBatchId: null });
  });

  it.each([
    ['detail', '{}x'],
    ['at', '2000-01-01T00:00:00.000Z'],
    ['event', 'commit'],
    ['batch_id', 'someone-else'],
    ['prev_hash', IMPORT_LOG_GENESIS],
  ])('detects a changed %s of row 5 and names its time and batch as stored', async (column, value) => {
    const db = await openDatabase();
    await appendEvents(db, 9);
    db.raw.prepare(`UPDATE import_log SET ${column} = ? WHERE seq = 5`).run(value);
    const row = db.raw.prepare('SELECT at, batch_id FROM import_log WHERE seq = 5').get() as { at: string; batch_id: string };
    expect(await verifyImportLog(db)).toEqual({ ok: false, events: 9, badSeq: 5, badAt: row.at, badBatchId: row.batch_id });
    expect(row.batch_id).toBe(column === 'batch_id' ? 'someone-else' : 'batch-4');
  });

  it('detects row 5 of 9 deleted at row 6, but not the newest rows removed', async () => {
    const db = await openDatabase();
    await appendEvents(db, 9);
    db.raw.prepare('DELETE FROM import_log WHERE seq >= 8').run();
    expect(await verifyImportLog(db)).toEqual(expect.objectContaining({ ok: true, events: 7 }));
    db.raw.prepare('DELETE FROM import_log WHERE seq = 5').run();
    expect(await verifyImportLog(db)).toEqual(expect.objectContaining({ ok: false, events: 6, badSeq: 6, badBatchId: 'batch-5' }));
  });
});

describe('purgeImportEvidence', () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(new Date('2026-03-01T10:00:00.000Z'));
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  const statement = (payee: string): string => `Date,Description,Amount\n2026-02-01,${payee},-5.00`;

  it('purges committed and rolled-back evidence past the retention period, never staged', async () => {
    const db = await openDatabase();
    const accountId = await createBankAccount(db, { type: 'checking', name: 'Main' });
    const stage = async (payee: string) => (await stageStatement(db, { accountId, filename: `${payee}.csv`, text: statement(payee) })).batchId;
    const committed = await stage('a');
    await commitImportBatch(db, committed);
    const rolledBack = await stage('b');
    await commitImportBatch(db, rolledBack);
    await rollbackImportBatch(db, rolledBack, 'everything');
    const staged = await stage('c');
    const logRows = () => db.raw.prepare('SELECT event, batch_id, detail FROM import_log ORDER BY seq').all();

    // Nothing is older than a day yet: no purge, no event.
    vi.setSystemTime(new Date('2026-03-01T12:00:00.000Z'));
    const before = logRows().length;
    expect(await purgeImportEvidence(db, 1)).toBe(0);
    expect(logRows()).toHaveLength(before);

    expect(await purgeImportEvidence(db, 0)).toBe(2);
    const remaining = db.raw.prepare('SELECT batch_id AS batchId FROM import_evidence').all();
    expect(remaining).toEqual([{ batchId: staged }]);
    expect(logRows().at(-1)).toEqual({
      event: 'evidence_purge',
      batch_id: null,
      detail: JSON.stringify({ retentionDays: 0, purged: [committed, rolledBack] }),
    });
    expect(await purgeImportEvidence(db, 0)).toBe(0);
    expect(await verifyImportLog(db)).toEqual(expect.objectContaining({ ok: true, badSeq: null }));
  });
});
