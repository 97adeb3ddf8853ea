// Committing a reviewed batch into the register, with a count-and-sum check of what landed.
import { withTransaction, type SqlConnection } from '../../db/sql';
import { forIdChunks } from '../bulk-sql';
import { NEW_ID_SQL, newId, nowIso } from '../record-fields';
import { UserError } from '../../model/user-error';
import { registerImportIds, requireBatch } from './batch';
import { appendImportLog } from './log';
import { planCommit, requireNoOpenIssues, type StagedRowFacts } from './rules';
import type { CommitResult } from './types';

const REGISTER_COLUMNS = [
  'id', 'account_id', 'date', 'descr', 'memo', 'type', 'amount_cents', 'cleared', 'created_at', 'import_id',
] as const;


/** The check failed: what landed in the register is not what the batch says it committed. */
class SumMismatch extends Error {}

export const SUM_MISMATCH_TEXT =
  'Nothing was committed: the entries written did not add up to the statement. The statement stays staged, ' +
  'with the difference listed as an issue to review.';

// Entries without a bank transaction id (FITID) get an id made of their date, amount and
// description, so identical ones share it and the register's unique index refuses the second.
const SHARED_IMPORT_ID = /UNIQUE constraint failed:.*bank_transaction\.import_id/;

export const SHARED_IMPORT_ID_TEXT =
  'Nothing was committed: some entries in this statement are identical (same date, amount and description, ' +
  'and no transaction id from the bank), so they cannot be told apart. The statement stays staged — exclude ' +
  'the repeated entries in the review, then commit again.';

/**
 * Writes a staged batch's included rows into the register as cleared entries, skipping rows
 * whose import id reached the register meanwhile. Fails while any issue is open.
 */
export async function commitImportBatch(db: SqlConnection, batchId: string): Promise<CommitResult> {
  try {
    return await withTransaction(db, (tx) => commitInTransaction(tx, batchId));
  } catch (error) {
    if (error instanceof Error && SHARED_IMPORT_ID.test(error.message)) throw new UserError(SHARED_IMPORT_ID_TEXT, { cause: error });
    if (!(error instanceof SumMismatch)) throw error;
    // Recorded after the rollback, so the failure stays visible and blocks the next attempt.
    await withTransaction(db, async (tx) => {
      await tx.execute(
        `INSERT INTO import_issue (id, batch_id, staged_id, issue_type, severity, detail)
         VALUES (?, ?, NULL, 'sum_mismatch', 'blocker', ?)`,
        [newId(), batchId, error.message],
      );
      await appendImportLog(tx, 'commit_failed', batchId, { error: error.message });
    });
    // The figures stay in the issue and the log; the user reads what happened and what is next.
    throw new UserError(SUM_MISMATCH_TEXT, { cause: error });
  }
}

async function commitInTransaction(tx: SqlConnection, batchId: string): Promise<CommitResult> {
  const batch = await requireBatch(tx, batchId, 'staged');
  const [{ open }] = await tx.select<{ open: number }>(
    "SELECT COUNT(*) AS open FROM import_issue WHERE batch_id = ? AND resolution = 'open'",
    [batchId],
  );
  requireNoOpenIssues(open);

  const staged = await tx.select<StagedRowFacts>(
    `SELECT type, amount_cents AS amountCents, import_id AS importId, disposition
     FROM staged_transaction WHERE batch_id = ? ORDER BY rowid`,
    [batchId],
  );
  const inRegister = await registerImportIds(tx, batch.accountId);
  const committedAt = nowIso();

  const { toCommit, newDuplicates, excluded, skippedDup, committedSumCents } = planCommit(staged, inRegister);
  const committed = toCommit.length;

  // Rows found in the register only now: marked so the batch shows why they were skipped. Being
  // one is a matter of the import id alone, so the rows are named by theirs and never need
  // their own ids read out (10,000 rows: a third of the bytes the shell sends back).
  await forIdChunks(
    tx,
    [...new Set(newDuplicates.map((row) => row.importId))],
    (ids) => `UPDATE staged_transaction SET disposition = 'auto_dup'
              WHERE batch_id = ? AND disposition = 'include' AND import_id IN ${ids}`,
    [batchId],
  );
  // What is still included is now exactly the plan's rows to commit. SQLite gives each its
  // register id and copies it across, so no row crosses the bridge again (10,000 rows: twenty
  // 1,000-row statements before, two statements now).
  await tx.execute(
    `UPDATE staged_transaction SET committed_txn_id = ${NEW_ID_SQL} WHERE batch_id = ? AND disposition = 'include'`,
    [batchId],
  );
  await tx.execute(
    `INSERT INTO bank_transaction (${REGISTER_COLUMNS.join(', ')})
     SELECT committed_txn_id, ?, date, descr, memo, type, amount_cents, 1, ?, import_id
     FROM staged_transaction WHERE batch_id = ? AND disposition = 'include' ORDER BY rowid`,
    [batch.accountId, committedAt, batchId],
  );

  const [found] = await tx.select<{ count: number; sum: number }>(
    `SELECT COUNT(*) AS count,
            COALESCE(SUM(CASE type WHEN 'debit' THEN -amount_cents ELSE amount_cents END), 0) AS sum
     FROM bank_transaction
     WHERE id IN (SELECT committed_txn_id FROM staged_transaction WHERE batch_id = ?)`,
    [batchId],
  );
  const total = committed + skippedDup + excluded;
  if (found.count !== committed || found.sum !== committedSumCents || total !== batch.parsedCount) {
    throw new SumMismatch(
      `SUM_MISMATCH: committed ${found.count}/${committed}, sum ${found.sum}/${committedSumCents}, ` +
        `total ${total}/${batch.parsedCount}`,
    );
  }

  await tx.execute(
    `UPDATE import_batch SET status = 'committed', committed_count = ?, skipped_dup_count = ?, excluded_count = ?,
            committed_at = ? WHERE id = ?`,
    [committed, skippedDup, excluded, committedAt, batchId],
  );
  await appendImportLog(tx, 'commit', batchId, {
    committed,
    skippedDup,
    excluded,
    committedSumCents,
    txnCount: committed,
  });
  return { committed, skippedDup, excluded, committedSumCents };
}
