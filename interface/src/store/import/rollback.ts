// Undoing a committed batch: its register entries go, optionally sparing those edited since.
import { withTransaction, type SqlConnection } from '../../db/sql';
import { forIdChunks } from '../bulk-sql';
import { requireBatch } from './batch';
import { appendImportLog } from './log';
import type { MatchPrior } from '../../model/match-prior';
import { rollbackDeletes } from './rules';
import type { ModifiedRow, RollbackCheck, RollbackMode, RollbackResult } from './types';

interface CommittedEntry extends ModifiedRow {
  modifiedAt: string | null;
  /** For an entry a matched row updated: the entry as it stood before (JSON). */
  matchPrior: string | null;
}

/** The batch's entries still in the register, in staging order; deleted ones drop out. */
async function committedEntries(db: SqlConnection, batchId: string): Promise<CommittedEntry[]> {
  return db.select<CommittedEntry>(
    `SELECT t.id, t.date, t.descr, t.amount_cents AS amountCents, t.modified_at AS modifiedAt, s.match_prior AS matchPrior
     FROM staged_transaction s JOIN bank_transaction t ON t.id = s.committed_txn_id
     WHERE s.batch_id = ? ORDER BY s.rowid`,
    [batchId],
  );
}

/**
 * "check" reports how many entries a rollback would touch and which were edited since the
 * commit; the other modes delete the entries and mark the batch rolled back. An entry that was
 * in the register before and only updated by a matched row is put back as it was, not deleted.
 */
export async function rollbackImportBatch(db: SqlConnection, batchId: string, mode: 'check'): Promise<RollbackCheck>;
export async function rollbackImportBatch(
  db: SqlConnection,
  batchId: string,
  mode: RollbackMode,
): Promise<RollbackCheck | RollbackResult>;
export async function rollbackImportBatch(
  db: SqlConnection,
  batchId: string,
  mode: RollbackMode,
): Promise<RollbackCheck | RollbackResult> {
  if (mode === 'check') {
    const entries = await committedEntries(db, batchId);
    return {
      totalCommitted: entries.length,
      modifiedRows: entries
        .filter((entry) => entry.modifiedAt !== null)
        .map(({ id, date, descr, amountCents }) => ({ id, date, descr, amountCents })),
    };
  }
  return withTransaction(db, async (tx) => {
    await requireBatch(tx, batchId, 'committed');
    // Read under the write lock, so an edit made just before cannot be deleted as unedited.
    const entries = await committedEntries(tx, batchId);
    const undone = entries.filter((entry) => rollbackDeletes(mode, entry.modifiedAt !== null));
    const toDelete = undone.filter((entry) => entry.matchPrior === null).map((entry) => entry.id);
    const toRestore = undone.filter((entry) => entry.matchPrior !== null);
    await forIdChunks(tx, toDelete, (ids) => `DELETE FROM bank_transaction WHERE id IN ${ids}`);
    for (const entry of toRestore) {
      const prior = JSON.parse(entry.matchPrior!) as MatchPrior;
      await tx.execute('UPDATE bank_transaction SET cleared = ?, memo = ?, modified_at = ?, import_id = NULL WHERE id = ?', [
        prior.cleared ? 1 : 0,
        prior.memo,
        prior.modifiedAt,
        entry.id,
      ]);
    }
    await tx.execute("UPDATE import_batch SET status = 'rolled_back' WHERE id = ?", [batchId]);
    const result = { deleted: toDelete.length, kept: entries.length - undone.length, restored: toRestore.length };
    await appendImportLog(tx, 'rollback', batchId, {
      mode,
      deleted: result.deleted,
      kept: result.kept,
      ...(result.restored > 0 ? { restored: result.restored } : {}),
    });
    return result;
  });
}
