// The append-only audit log of statement imports. Each row's hash covers its content and the
// previous row's hash, so editing a row or removing one from the middle breaks the chain.
import { IMPORT_LOG_GENESIS } from '../../constants';
import { withTransaction, type SqlConnection } from '../../db/sql';
import { forIdChunks } from '../bulk-sql';
import { sha256Hex } from '../../model/hashing';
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
  commit: { committed: number; skippedDup: number; excluded: number; committedSumCents: number; txnCount: number };
  commit_failed: { error: string };
  rollback: { mode: string; deleted: number; kept: number };
  discard: Record<string, never>;
  evidence_purge: { retentionDays: number; purged: string[] };
}

export type ImportLogEvent = keyof ImportLogDetails;

/** The outcome of checking the chain: how many events it holds and the first that fails, if any. */
export interface LogVerification {
  ok: boolean;
  /** Events in the log. */
  events: number;
  badSeq: number | null;
  /** The time the first failing event records, as stored. */
  badAt: string | null;
  /** The batch the first failing event names; null when it names none (or the chain holds). */
  badBatchId: string | null;
}

/** One link of the chain, as the database and the preview store both keep it. */
export interface LogLink {
  at: string;
  event: string;
  batchId: string | null;
  detail: string;
  prevHash: string;
  thisHash: string;
}

/** The hash that seals one link to the one before it. */
export function linkHash(prevHash: string, at: string, event: string, batchId: string | null, detail: string): string {
  return sha256Hex(prevHash + at + event + (batchId ?? '') + detail);
}

/** Walks a chain from the genesis text; `seqOf` names a link by its position. */
export function verifyChain(links: readonly LogLink[], seqOf: (index: number) => number): LogVerification {
  let expectedPrev = IMPORT_LOG_GENESIS;
  for (const [i, link] of links.entries()) {
    const computed = linkHash(expectedPrev, link.at, link.event, link.batchId, link.detail);
    if (link.prevHash !== expectedPrev || link.thisHash !== computed) {
      return { ok: false, events: links.length, badSeq: seqOf(i), badAt: link.at, badBatchId: link.batchId };
    }
    expectedPrev = link.thisHash;
  }
  return { ok: true, events: links.length, badSeq: null, badAt: null, badBatchId: null };
}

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
