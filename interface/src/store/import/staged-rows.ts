// The rows of a staged batch as the review shows them: a page at a time in date order, with the
// totals of the whole batch, and the user's decision on one row (exclude it, include it again,
// accept or refuse the entry offered as its match).
import { withTransaction, type SqlConnection } from '../../db/sql';
import { requireBatch } from './batch';
import { appendImportLog } from './log';
import { decisionEffect, requireDecidable, type Disposition } from './rules';
import type { RowDecision, StagedPage, StagedRowView, StagedTotals } from './types';

/** The most rows one page may ask for. */
export const MAX_PAGE_ROWS = 500;

interface RowRecord extends Omit<StagedRowView, 'match'> {
  matchTxnId: string | null;
  matchReason: string | null;
  matchAccepted: number;
}

/** A stored row in the form the review reads. */
export function rowView({ matchTxnId, matchReason, matchAccepted, ...row }: RowRecord): StagedRowView {
  return { ...row, match: matchTxnId === null ? null : { txnId: matchTxnId, reason: matchReason ?? '', accepted: matchAccepted === 1 } };
}

/** Rows `offset` to `offset + limit` of a batch by date (file order within a day), and its totals. */
export async function listStagedRows(db: SqlConnection, batchId: string, offset: number, limit: number): Promise<StagedPage> {
  const rows = await db.select<RowRecord>(
    `SELECT id, date, descr, memo, type, amount_cents AS amountCents, disposition,
            match_txn_id AS matchTxnId, match_reason AS matchReason, match_accepted AS matchAccepted
     FROM staged_transaction WHERE batch_id = ? ORDER BY date, rowid LIMIT ? OFFSET ?`,
    [batchId, Math.max(0, Math.min(MAX_PAGE_ROWS, Math.trunc(limit))), Math.max(0, Math.trunc(offset))],
  );
  const [totals] = await db.select<StagedTotals & { total: number }>(
    `SELECT COUNT(*) AS total,
            COALESCE(SUM(disposition = 'include' AND NOT (match_accepted = 1 AND match_txn_id IS NOT NULL)), 0) AS toAdd,
            COALESCE(SUM(CASE WHEN disposition = 'include' AND NOT (match_accepted = 1 AND match_txn_id IS NOT NULL)
                         THEN CASE type WHEN 'debit' THEN -amount_cents ELSE amount_cents END END), 0) AS toAddCents,
            COALESCE(SUM(disposition = 'include' AND match_accepted = 1 AND match_txn_id IS NOT NULL), 0) AS toMatch,
            COALESCE(SUM(disposition = 'include' AND match_accepted = 0 AND match_txn_id IS NOT NULL), 0) AS refusedMatches,
            COALESCE(SUM(disposition = 'auto_dup'), 0) AS duplicates,
            COALESCE(SUM(disposition = 'exclude'), 0) AS excluded
     FROM staged_transaction WHERE batch_id = ?`,
    [batchId],
  );
  const { total, ...sums } = totals!;
  return { total, rows: rows.map(rowView), totals: sums };
}

/** Records the user's decision on a row of a staged batch. */
export async function decideStagedRow(db: SqlConnection, batchId: string, stagedId: string, decision: RowDecision): Promise<void> {
  await withTransaction(db, async (tx) => {
    await requireBatch(tx, batchId, 'staged');
    const [row] = await tx.select<{ disposition: Disposition; match: string | null }>(
      'SELECT disposition, match_txn_id AS match FROM staged_transaction WHERE id = ? AND batch_id = ?',
      [stagedId, batchId],
    );
    requireDecidable(row, decision);
    const effect = decisionEffect(decision);
    if ('disposition' in effect) {
      await tx.execute('UPDATE staged_transaction SET disposition = ? WHERE id = ?', [effect.disposition, stagedId]);
    } else {
      await tx.execute('UPDATE staged_transaction SET match_accepted = ? WHERE id = ?', [effect.matchAccepted ? 1 : 0, stagedId]);
    }
    await appendImportLog(tx, 'row_decided', batchId, { stagedId, decision });
  });
}
