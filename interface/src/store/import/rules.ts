// The rules of statement import that do not depend on where batches are kept: which status an
// operation needs, when a commit may go ahead, what staging and a commit do with each row, and
// what a rollback deletes. The Store and the preview store both follow them, with the same
// messages.
import type { EntryType } from '../../model/records';
import { signedAmount } from '../../model/signed-amount';
import { UserError } from '../../model/user-error';
import type { BatchStatus, RollbackMode, RowDecision } from './types';

/** What becomes of a staged row at commit: written, skipped as a duplicate, or left out. */
export type Disposition = 'include' | 'auto_dup' | 'exclude';

/** A staged row as the commit reads it. */
export interface StagedRowFacts {
  disposition: Disposition;
  importId: string;
  type: EntryType;
  amountCents: number;
  /** The register entry offered as its counterpart, when the user kept the offer. */
  acceptedMatch: string | null;
}

/** A register entry a matched row may still update: its direction and amount now. */
export interface MatchableEntry {
  type: EntryType;
  amountCents: number;
}

/** The batch, or the failure a user reads when it is missing or not in the status the operation needs. */
export function batchInStatus<B extends { status: BatchStatus }>(batch: B | undefined, expected: BatchStatus): B {
  if (!batch) throw new Error('Batch not found');
  if (batch.status !== expected) throw new Error(`Batch is ${batch.status}, not ${expected}`);
  return batch;
}

/** A batch is committed only once every issue is resolved; the failure names how many are open. */
export function requireNoOpenIssues(open: number): void {
  if (open > 0) throw new UserError(`${open} unresolved ${open === 1 ? 'issue' : 'issues'} — review before committing`);
}

/** The sum of entries' signed amounts, in cents. */
export function signedSum(entries: readonly { type: EntryType; amountCents: number }[]): number {
  return entries.reduce((sum, entry) => sum + signedAmount(entry), 0);
}

/**
 * How a parsed entry is staged: as a duplicate when its import id, or the id an earlier reading
 * of the same file gave it, is already in the register.
 */
export function stagedDisposition(
  entry: { importId: string; priorImportId?: string },
  inRegister: ReadonlySet<string>,
): Disposition {
  const { importId, priorImportId } = entry;
  return inRegister.has(importId) || (priorImportId !== undefined && inRegister.has(priorImportId)) ? 'auto_dup' : 'include';
}

/** What a commit does with a batch's rows. */
export interface CommitPlan<R> {
  /** Rows to write into the register as cleared entries, in staging order. */
  toCommit: R[];
  /** Rows that update the entry they were matched to, in staging order. */
  toMatch: R[];
  /** Rows staged as included whose import id reached the register since: now duplicates. */
  newDuplicates: R[];
  excluded: number;
  skippedDup: number;
  committedSumCents: number;
  matchedSumCents: number;
}

/**
 * Sorts a batch's rows for its commit: excluded rows stay out, rows staged as duplicates or
 * whose import id is in the register by now are skipped, a row whose accepted match is still an
 * entry without import id of the same direction and amount (`matchable`, by id) updates it, and
 * every other row is written. An entry is updated by one row at most.
 */
export function planCommit<R extends StagedRowFacts>(
  rows: readonly R[],
  inRegister: ReadonlySet<string>,
  matchable: ReadonlyMap<string, MatchableEntry> = new Map(),
): CommitPlan<R> {
  const plan: CommitPlan<R> = {
    toCommit: [],
    toMatch: [],
    newDuplicates: [],
    excluded: 0,
    skippedDup: 0,
    committedSumCents: 0,
    matchedSumCents: 0,
  };
  const used = new Set<string>();
  for (const row of rows) {
    if (row.disposition === 'exclude') {
      plan.excluded++;
    } else if (row.disposition === 'auto_dup' || inRegister.has(row.importId)) {
      if (row.disposition !== 'auto_dup') plan.newDuplicates.push(row);
      plan.skippedDup++;
    } else if (matchStillHolds(row, matchable) && !used.has(row.acceptedMatch!)) {
      used.add(row.acceptedMatch!);
      plan.toMatch.push(row);
      plan.matchedSumCents += signedAmount(row);
    } else {
      plan.toCommit.push(row);
      plan.committedSumCents += signedAmount(row);
    }
  }
  return plan;
}

/** True when the row's accepted match can still be updated by it. */
function matchStillHolds(row: StagedRowFacts, matchable: ReadonlyMap<string, MatchableEntry>): boolean {
  const entry = row.acceptedMatch === null ? undefined : matchable.get(row.acceptedMatch);
  return entry !== undefined && entry.type === row.type && entry.amountCents === row.amountCents;
}

/** What a row's decision writes: its disposition, or whether its match is accepted. */
export function decisionEffect(decision: RowDecision): { disposition: 'include' | 'exclude' } | { matchAccepted: boolean } {
  switch (decision) {
    case 'include':
    case 'exclude':
      return { disposition: decision };
    case 'accept-match':
      return { matchAccepted: true };
    case 'refuse-match':
      return { matchAccepted: false };
  }
}

/** A row staged as a duplicate stays one: the review cannot include or exclude it. */
export function requireDecidable(row: { disposition: Disposition; match: unknown } | undefined, decision: RowDecision): void {
  if (!row) throw new Error('Staged row not found');
  if (row.disposition === 'auto_dup') throw new UserError('That row is already in your register and will be skipped.');
  if ((decision === 'accept-match' || decision === 'refuse-match') && row.match === null) {
    throw new UserError('That row has no match to accept or refuse.');
  }
}

/** Whether a rollback deletes a committed entry: "keep-edited" spares entries edited since the commit. */
export function rollbackDeletes(mode: Exclude<RollbackMode, 'check'>, editedSinceCommit: boolean): boolean {
  return mode !== 'keep-edited' || !editedSinceCommit;
}
