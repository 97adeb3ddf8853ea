// Reviewing a staged batch: listing batches and issues, resolving issues, discarding.
import { withTransaction, type SqlConnection } from '../../db/sql';
import { nowIso } from '../record-fields';
import { requireBatch } from './batch';
import { appendImportLog } from './log';
import type { ImportBatchSummary, ImportIssue, IssueResolution } from './types';

/** An account's batches of every status, newest first. */
export async function listImportBatches(db: SqlConnection, accountId: string): Promise<ImportBatchSummary[]> {
  return db.select<ImportBatchSummary>(
    `SELECT b.id, b.account_id AS accountId, b.filename, b.file_sha256 AS fileSha256, b.format,
            b.source_label AS sourceLabel, b.status, b.parsed_count AS parsedCount,
            b.parsed_sum_cents AS parsedSumCents, b.committed_count AS committedCount,
            b.skipped_dup_count AS skippedDupCount, b.excluded_count AS excludedCount,
            b.created_at AS createdAt, b.committed_at AS committedAt,
            (SELECT COUNT(*) FROM import_issue i WHERE i.batch_id = b.id AND i.resolution = 'open') AS openIssueCount
     FROM import_batch b WHERE b.account_id = ?
     ORDER BY b.created_at DESC, b.rowid DESC`,
    [accountId],
  );
}

/** A batch's issues in the order they were written. */
export async function listImportIssues(db: SqlConnection, batchId: string): Promise<ImportIssue[]> {
  return db.select<ImportIssue>(
    `SELECT id, batch_id AS batchId, staged_id AS stagedId, issue_type AS issueType, severity, detail, resolution
     FROM import_issue WHERE batch_id = ? ORDER BY rowid`,
    [batchId],
  );
}

/** Resolves (or re-resolves) an issue; an issue tied to a row decides whether the row is committed. */
export async function resolveImportIssue(db: SqlConnection, issueId: string, resolution: IssueResolution): Promise<void> {
  await withTransaction(db, async (tx) => {
    const [issue] = await tx.select<{ batchId: string; stagedId: string | null }>(
      'SELECT batch_id AS batchId, staged_id AS stagedId FROM import_issue WHERE id = ?',
      [issueId],
    );
    if (!issue) throw new Error('Issue not found');
    await tx.execute('UPDATE import_issue SET resolution = ?, resolved_at = ? WHERE id = ?', [resolution, nowIso(), issueId]);
    if (issue.stagedId !== null) {
      await tx.execute('UPDATE staged_transaction SET disposition = ? WHERE id = ?', [
        resolution === 'keep' ? 'include' : 'exclude',
        issue.stagedId,
      ]);
    }
    await appendImportLog(tx, 'issue_resolved', issue.batchId, { issueId, resolution });
  });
}

/**
 * Resolves every open issue of one kind in a batch at once ("1,204 rows: unusable date —
 * Acknowledge all"), with one log event naming the kind and how many; returns how many.
 */
export async function resolveImportIssues(
  db: SqlConnection,
  batchId: string,
  issueType: ImportIssue['issueType'],
  resolution: IssueResolution,
): Promise<number> {
  return withTransaction(db, async (tx) => {
    await requireBatch(tx, batchId, 'staged');
    const [{ count }] = await tx.select<{ count: number }>(
      "SELECT COUNT(*) AS count FROM import_issue WHERE batch_id = ? AND issue_type = ? AND resolution = 'open'",
      [batchId, issueType],
    );
    if (count === 0) return 0;
    // Issues of a kind the reader raises are never tied to a row, so no disposition changes.
    await tx.execute(
      `UPDATE staged_transaction SET disposition = ? WHERE id IN
         (SELECT staged_id FROM import_issue WHERE batch_id = ? AND issue_type = ? AND resolution = 'open' AND staged_id IS NOT NULL)`,
      [resolution === 'keep' ? 'include' : 'exclude', batchId, issueType],
    );
    await tx.execute(
      "UPDATE import_issue SET resolution = ?, resolved_at = ? WHERE batch_id = ? AND issue_type = ? AND resolution = 'open'",
      [resolution, nowIso(), batchId, issueType],
    );
    await appendImportLog(tx, 'issues_resolved', batchId, { issueType, resolution, count });
    return count;
  });
}

/** Drops a staged batch's rows, issues and evidence; the batch row stays for the history. */
export async function discardImportBatch(db: SqlConnection, batchId: string): Promise<void> {
  await withTransaction(db, async (tx) => {
    await requireBatch(tx, batchId, 'staged');
    await tx.execute('DELETE FROM import_issue WHERE batch_id = ?', [batchId]);
    await tx.execute('DELETE FROM staged_transaction WHERE batch_id = ?', [batchId]);
    await tx.execute('DELETE FROM import_evidence WHERE batch_id = ?', [batchId]);
    await tx.execute("UPDATE import_batch SET status = 'discarded' WHERE id = ?", [batchId]);
    await appendImportLog(tx, 'discard', batchId, {});
  });
}
