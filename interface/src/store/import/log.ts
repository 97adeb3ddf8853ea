// The append-only audit log of statement imports. Each row's hash covers its content and the
// previous row's hash, so editing a row or removing one from the middle breaks the chain.
import { IMPORT_LOG_GENESIS } from '../../constants';
import { withTransaction, type SqlConnection } from '../../db/sql';
import { forIdChunks } from '../bulk-sql';
import { linkHash, verifyChain, type LogLink, type LogVerification } from '../../model/import-log-chain';
import { nowIso } from '../record-fields';

/** The detail each event records, keys in the order they are serialised. */
export interface ImportLogDetails {
  parse: {
    filename: string;
    fileSha256: string;
    format: string;
    parsedCount: number;
    parsedSumCents: number;
    autoDupCount: number;
    issueCount: number;
  };
  issue_resolved: { issueId: string; resolution: string };
  /** Every open issue of one kind resolved at once. */
  issues_resolved: { issueType: string; resolution: string; count: number };
  commit: {
    committed: number;
    skippedDup: number;
    excluded: number;
    committedSumCents: number;
    txnCount: number;
    /** Present when rows updated entries already in the register, which ones, in staging order. */
    matched?: number;
    matchedTxnIds?: string[];
  };
  commit_failed: { error: string };
  rollback: { mode: string; deleted: number; kept: number; restored?: number };
  /** The user included or excluded a staged row, or accepted or refused its match. */
  row_decided: { stagedId: string; decision: string };
  discard: Record<string, never>;
  evidence_purge: { retentionDays: number; purged: string[] };
}

export type ImportLogEvent = keyof ImportLogDetails;

export { linkHash, verifyChain, type LogLink, type LogVerification };

/**
 * Appends one event. Must run inside the caller's write transaction (through its handle), so
 * reading the newest hash and inserting the row cannot be split by another append.
 */
export async function appendImportLog<E extends ImportLogEvent>(
  tx: SqlConnection,
  event: E,
  batchId: string | null,
  detail: ImportLogDetails[E],
): Promise<void> {
  const newest = await tx.select<{ this_hash: string }>(
    'SELECT this_hash FROM import_log ORDER BY seq DESC LIMIT 1',
  );
  const prevHash = newest[0]?.this_hash ?? IMPORT_LOG_GENESIS;
  const at = nowIso();
  const detailJson = JSON.stringify(detail);
  await tx.execute(
    'INSERT INTO import_log (at, event, batch_id, detail, prev_hash, this_hash) VALUES (?, ?, ?, ?, ?, ?)',
    [at, event, batchId, detailJson, prevHash, linkHash(prevHash, at, event, batchId, detailJson)],
  );
}

/** Walks the whole chain from the genesis text and reports the first row that does not fit. */
export async function verifyImportLog(db: SqlConnection): Promise<LogVerification> {
  const rows = await db.select<LogLink & { seq: number }>(
    `SELECT seq, at, event, batch_id AS batchId, detail, prev_hash AS prevHash, this_hash AS thisHash
     FROM import_log ORDER BY seq`,
  );
  return verifyChain(rows, (i) => rows[i].seq);
}

const PURGEABLE_EVIDENCE = `
  SELECT e.batch_id AS batchId FROM import_evidence e JOIN import_batch b ON b.id = e.batch_id
  WHERE b.status IN ('committed', 'rolled_back') AND COALESCE(b.committed_at, b.created_at) < ?
  ORDER BY e.rowid`;

/**
 * Deletes the stored statements of committed and rolled-back batches older than the retention
 * period; staged batches keep theirs whatever their age. Returns the number deleted.
 */
export async function purgeImportEvidence(db: SqlConnection, retentionDays: number): Promise<number> {
  const cutoff = new Date(Date.now() - retentionDays * 86_400_000).toISOString();
  const candidates = await db.select<{ batchId: string }>(PURGEABLE_EVIDENCE, [cutoff]);
  if (candidates.length === 0) return 0;
  return withTransaction(db, async (tx) => {
    // Read again under the write lock: an account deleted meanwhile took its evidence along.
    const purged = (await tx.select<{ batchId: string }>(PURGEABLE_EVIDENCE, [cutoff])).map((row) => row.batchId);
    if (purged.length === 0) return 0;
    await forIdChunks(tx, purged, (ids) => `DELETE FROM import_evidence WHERE batch_id IN ${ids}`);
    await appendImportLog(tx, 'evidence_purge', null, { retentionDays, purged });
    return purged.length;
  });
}
