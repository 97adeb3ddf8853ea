// What a backup carries beyond the preview's snapshot, read from memory and written back by a
// restore, in the same records the Store reads and writes. The preview keeps no creation times
// and no file sizes, so those read as empty text and 0.
import type { HouseholdCounts } from '../model/backup-counts';
import type { BackupRecords } from '../model/backup-reading';
import type { EntryTrail, HouseholdRecords, HouseholdTrail } from '../model/household-records';
import { parseMatchPrior } from '../model/match-prior';
import { sampleHistory } from '../model/sample-data';
import type { ImportIssue } from '../store/import/pipeline';
import { idOrNew } from '../store/record-fields';
import type { MockMemory } from './mock-memory';

function recordsOf(m: MockMemory, withStatementCopies: boolean): HouseholdRecords {
  return {
    recurringRules: m.recurring.map((rule) => ({ ...rule, createdAt: '' })),
    reconciliations: m.recons.map((r) => ({ ...r })),
    importBatches: m.batches.map(({ openIssueCount: _open, ...summary }) => ({
      batch: { ...summary, fileBytes: 0 },
      rows: (m.staged.get(summary.id) ?? []).map((row) => ({
        id: row.id,
        batchId: summary.id,
        sourceRow: null,
        rawRowSha256: null,
        date: row.date,
        descr: row.descr,
        memo: row.memo,
        type: row.type,
        amountCents: row.amountCents,
        importId: row.importId,
        disposition: row.disposition,
        committedTxnId: row.committedTxnId,
        matchTxnId: row.match?.txnId ?? null,
        matchReason: row.match?.reason ?? null,
        matchAccepted: row.match?.accepted ?? false,
        matchPrior: row.matchPrior && JSON.stringify(row.matchPrior),
      })),
      issues: m.issues
        .filter((issue) => issue.batchId === summary.id)
        .map((issue) => ({ ...issue, matchTxnId: null, matchScore: null, matchConfidence: null, resolvedAt: null })),
    })),
    importLog: m.log.map((link, i) => ({ seq: i + 1, ...link })),
    ...(withStatementCopies
      ? {
          statementCopies: [...m.evidence].map(([batchId, copy]) => ({
            batchId,
            filename: copy.filename,
            contentB64: copy.contentBase64,
            createdAt: copy.at,
          })),
        }
      : {}),
    statementLayouts: m.profiles.map((profile) => ({ ...profile })),
    netWorthHistory: m.snapshots.map((point) => ({ ...point, createdAt: '' })),
  };
}

/** The preview's counterpart of the Store's `readHouseholdTrail`. */
export function householdTrail(m: MockMemory, options: { statementCopies?: boolean } = {}): HouseholdTrail {
  const entryTrails: Record<string, EntryTrail> = {};
  for (const entries of Object.values(m.txns)) {
    for (const entry of entries) {
      entryTrails[entry.id] = { importId: entry.importId, createdAt: '', modifiedAt: m.modified.get(entry.id) ?? null };
    }
  }
  return { records: recordsOf(m, options.statementCopies === true), accountsCreatedAt: {}, entryTrails };
}

/** The preview's counterpart of the Store's `countHousehold`. */
export function countHousehold(m: MockMemory): HouseholdCounts {
  return {
    accounts: m.accounts.length,
    entries: Object.values(m.txns).reduce((sum, entries) => sum + entries.length, 0),
    rules: m.recurring.length,
    imports: m.batches.length,
  };
}

/**
 * Puts back what the document carries beyond the plan and registers. Without those keys the
 * preview keeps to its old ways: rules, reconciliations, batches and the log stay, and the
 * history becomes the invented months the chart starts from.
 */
export function restoreHousehold(m: MockMemory, { household, bankAccounts }: BackupRecords): void {
  // An older backup leaves the edit times as they were, as the preview always did.
  if (Object.keys(household).length > 0) m.modified = new Map();
  for (const { entries } of bankAccounts) {
    for (const entry of entries) if (entry.modifiedAt !== null && entry.id) m.modified.set(entry.id, entry.modifiedAt);
  }
  if (household.recurringRules) {
    m.recurring = household.recurringRules.map(({ createdAt: _at, ...rule }) => ({ ...rule, id: idOrNew(rule.id) }));
  }
  if (household.reconciliations) m.recons = household.reconciliations.map((r) => ({ ...r, id: idOrNew(r.id) }));
  if (household.importBatches) {
    const batches = household.importBatches;
    // Batches are kept newest first and issues in the order they were found.
    m.issues = [...batches].reverse().flatMap(({ issues }) =>
      issues.map(({ id, batchId, stagedId, issueType, severity, detail, resolution }) => ({
        id, batchId, stagedId, issueType: issueType as ImportIssue['issueType'], severity, detail, resolution,
      })),
    );
    m.batches = batches.map(({ batch: { fileBytes: _size, ...batch }, issues }) => ({
      ...batch,
      format: batch.format as (typeof m.batches)[number]['format'],
      openIssueCount: issues.filter((issue) => issue.resolution === 'open').length,
    }));
    m.staged = new Map(
      batches.map(({ batch, rows }) => [
        batch.id,
        rows.map(({ id, date, descr, memo, type, amountCents, importId, disposition, committedTxnId, ...match }) => ({
          id, date, descr, memo, type, amountCents, importId, disposition, committedTxnId,
          match: match.matchTxnId === null ? null : { txnId: match.matchTxnId, reason: match.matchReason ?? '', accepted: match.matchAccepted },
          // The reading of the backup refused an image that does not parse.
          matchPrior: match.matchPrior === null ? null : parseMatchPrior(match.matchPrior),
        })),
      ]),
    );
    m.evidence = new Map(
      (household.statementCopies ?? []).map((copy) => [
        copy.batchId,
        { filename: copy.filename, contentBase64: copy.contentB64, at: copy.createdAt },
      ]),
    );
  }
  if (household.importLog) m.log = household.importLog.map(({ seq: _seq, ...link }) => ({ ...link, event: link.event as (typeof m.log)[number]['event'] }));
  if (household.statementLayouts) m.profiles = household.statementLayouts.map((layout) => ({ ...layout }));
  m.snapshots = household.netWorthHistory
    ? household.netWorthHistory.map(({ date, netWorthCents }) => ({ date, netWorthCents }))
    : sampleHistory();
}
