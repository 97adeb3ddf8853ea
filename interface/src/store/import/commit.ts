// Committing a reviewed batch into the register, with a count-and-sum check of what landed.
import { withTransaction, type SqlConnection } from '../../db/sql';
import { chunksFor, placeholders } from '../bulk-sql';
import { NEW_ID_SQL, newId, nowIso } from '../record-fields';
import { UserError } from '../../model/user-error';
import { requireBatch } from './batch';
import { appendImportLog } from './log';
import type { MatchPrior } from '../../model/match-prior';
import { type MatchableEntry, planCommit, requireNoOpenIssues, type StagedRowFacts } from './rules';
import type { CommitOptions, CommitResult } from './types';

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
 * whose import id reached the register meanwhile; a row whose match the user kept updates that
 * entry instead. Fails while any issue is open.
 */
export async function commitImportBatch(db: SqlConnection, batchId: string, options: CommitOptions = {}): Promise<CommitResult> {
  try {
    return await withTransaction(db, (tx) => commitInTransaction(tx, batchId, options));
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

async function commitInTransaction(tx: SqlConnection, batchId: string, options: CommitOptions): Promise<CommitResult> {
  const batch = await requireBatch(tx, batchId, 'staged');
  const [{ open }] = await tx.select<{ open: number }>(
    "SELECT COUNT(*) AS open FROM import_issue WHERE batch_id = ? AND resolution = 'open'",
    [batchId],
  );
  requireNoOpenIssues(open);
  const committedAt = nowIso();

  // Rows whose import id reached the register since staging are duplicates now, marked so the
  // batch shows why they were skipped. SQLite finds them through the register's import index:
  // the batch's rows and the register's ids never cross the bridge (10,000 rows: a fifth of the
  // commit's time went to reading them out and sorting them on the page).
  await tx.execute(
    `UPDATE staged_transaction SET disposition = 'auto_dup'
     WHERE batch_id = ? AND disposition = 'include' AND EXISTS (
       SELECT 1 FROM bank_transaction t WHERE t.account_id = ? AND t.import_id = staged_transaction.import_id)`,
    [batchId, batch.accountId],
  );
  // Only the rows whose match the user kept are read: each clears the entry typed by hand and
  // gives it the statement's import id, when that entry is still one it can update.
  const offered = await tx.select<StagedRowFacts & { id: string; descr: string }>(
    `SELECT id, descr, type, amount_cents AS amountCents, import_id AS importId, disposition, match_txn_id AS acceptedMatch
     FROM staged_transaction
     WHERE batch_id = ? AND disposition = 'include' AND match_accepted = 1 AND match_txn_id IS NOT NULL ORDER BY rowid`,
    [batchId],
  );
  const matchable = await matchableEntries(tx, batch.accountId, offered);
  const { toMatch, matchedSumCents } = planCommit(offered, new Set(), matchable);
  const matched = toMatch.length;
  // The entry as it stood is kept on the row, so a rollback puts it back exactly.
  for (const row of toMatch) {
    const entry = matchable.get(row.acceptedMatch!)!;
    const prior: MatchPrior = { cleared: entry.cleared === 1, memo: entry.memo, modifiedAt: entry.modifiedAt };
    await tx.execute(
      'UPDATE bank_transaction SET cleared = 1, import_id = ?, memo = ?, modified_at = NULL WHERE id = ?',
      [row.importId, options.memoFromStatement ? row.descr : entry.memo, entry.id],
    );
    await tx.execute('UPDATE staged_transaction SET committed_txn_id = ?, match_prior = ? WHERE id = ?', [
      entry.id,
      JSON.stringify(prior),
      row.id,
    ]);
  }
  // What is still included and not matched is written: SQLite gives each row its register id
  // and copies it across, so no row crosses the bridge again.
  await tx.execute(
    `UPDATE staged_transaction SET committed_txn_id = ${NEW_ID_SQL}
     WHERE batch_id = ? AND disposition = 'include' AND match_prior IS NULL`,
    [batchId],
  );
  await tx.execute(
    `INSERT INTO bank_transaction (${REGISTER_COLUMNS.join(', ')})
     SELECT committed_txn_id, ?, date, descr, memo, type, amount_cents, 1, ?, import_id
     FROM staged_transaction WHERE batch_id = ? AND disposition = 'include' AND match_prior IS NULL ORDER BY rowid`,
    [batch.accountId, committedAt, batchId],
  );

  // What the batch says it commits, from its rows, and what landed in the register under the
  // ids they name, in one pass over the batch (the register read through a join on its ids: an
  // IN list of 10,000 ids took twice as long).
  const [figures] = await tx.select<{
    committed: number;
    committedSumCents: number;
    skippedDup: number;
    excluded: number;
    foundCount: number;
    foundSum: number;
  }>(
    `SELECT COALESCE(SUM(s.disposition = 'include' AND s.match_prior IS NULL), 0) AS committed,
            COALESCE(SUM(CASE WHEN s.disposition = 'include' AND s.match_prior IS NULL
                         THEN CASE s.type WHEN 'debit' THEN -s.amount_cents ELSE s.amount_cents END END), 0) AS committedSumCents,
            COALESCE(SUM(s.disposition = 'auto_dup'), 0) AS skippedDup,
            COALESCE(SUM(s.disposition = 'exclude'), 0) AS excluded,
            COUNT(t.id) AS foundCount,
            COALESCE(SUM(CASE t.type WHEN 'debit' THEN -t.amount_cents ELSE t.amount_cents END), 0) AS foundSum
     FROM staged_transaction s LEFT JOIN bank_transaction t ON t.id = s.committed_txn_id
     WHERE s.batch_id = ?`,
    [batchId],
  );
  const { committed, committedSumCents, skippedDup, excluded } = figures!;
  const found = { count: figures!.foundCount, sum: figures!.foundSum };
  // Matched entries are the batch's too: counted and summed with the new ones.
  const landed = committed + matched;
  const landedSum = committedSumCents + matchedSumCents;
  const total = landed + skippedDup + excluded;
  if (found.count !== landed || found.sum !== landedSum || total !== batch.parsedCount) {
    throw new SumMismatch(
      `SUM_MISMATCH: committed ${found.count}/${landed}, sum ${found.sum}/${landedSum}, ` +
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
    ...(matched > 0 ? { matched, matchedTxnIds: toMatch.map((row) => row.acceptedMatch!) } : {}),
  });
  return { committed, matched, skippedDup, excluded, committedSumCents };
}

interface MatchableRow extends MatchableEntry {
  id: string;
  memo: string;
  cleared: number;
  modifiedAt: string | null;
}

/** The entries accepted matches name that a row may still update: in the account, without import id. */
async function matchableEntries(
  tx: SqlConnection,
  accountId: string,
  rows: readonly StagedRowFacts[],
): Promise<Map<string, MatchableRow>> {
  const ids = rows.flatMap((row) => (row.acceptedMatch === null ? [] : [row.acceptedMatch]));
  const found = new Map<string, MatchableRow>();
  for (const chunk of chunksFor(ids, 1)) {
    const entries = await tx.select<MatchableRow>(
      `SELECT id, type, amount_cents AS amountCents, memo, cleared, modified_at AS modifiedAt FROM bank_transaction
       WHERE account_id = ? AND import_id IS NULL AND id IN (${placeholders(chunk.length)})`,
      [accountId, ...chunk],
    );
    for (const entry of entries) found.set(entry.id, entry);
  }
  return found;
}
