// The import log's hash chain: each link's hash covers its content and the link before it, so
// editing a link or taking one out of the middle breaks every hash after it. Pure, so the Store,
// the preview store and the backup reading check a chain the same way.
import { IMPORT_LOG_GENESIS } from '../constants';
import { sha256Hex } from './hashing';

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
