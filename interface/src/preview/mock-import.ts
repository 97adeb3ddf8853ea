// Statement import in the browser preview: staging, review, commit, rollback and the hash
// chained log, over memory, with the Store's messages and results.
import { IMPORT_LOG_GENESIS } from '../constants';
import type { NewTransaction } from '../model/record-inputs';
import type { BankTransaction } from '../model/records';
import { sha256Hex, textToBase64 } from '../model/hashing';
import { linkHash, verifyChain, type ImportLogDetails, type ImportLogEvent, type LogVerification } from '../store/import/log';
import type {
  CommitResult,
  ImportBatchSummary,
  IssueResolution,
  RollbackCheck,
  RollbackMode,
  RollbackResult,
  StageInput,
  StageResult,
} from '../store/import/pipeline';
import { batchInStatus, planCommit, requireNoOpenIssues, rollbackDeletes, signedSum, stagedDisposition } from '../store/import/rules';
import { readStageInput } from '../store/import/read-stage-input';
import { idOrNew, nowIso } from '../store/record-fields';
import type { MockMemory, StagedRow } from './mock-memory';

const DAY_MS = 86_400_000;

/** Appends a register entry the way the Store's `addTransaction` stores it; returns its id. */
export function addEntry(m: MockMemory, input: NewTransaction): string {
  const id = idOrNew(input.id);
  const entry: BankTransaction = {
    id,
    accountId: input.accountId,
    date: input.date,
    descr: input.descr,
    memo: input.memo,
    type: input.type,
    amountCents: input.amountCents,
    cleared: input.cleared === true,
    importId: input.importId ?? null,
  };
  (m.txns[input.accountId] ??= []).push(entry);
  return id;
}

/** The statement import ids already in an account's register. */
export function importIdsOf(m: MockMemory, accountId: string): Set<string> {
  const ids = new Set<string>();
  for (const entry of m.txns[accountId] ?? []) if (entry.importId !== null) ids.add(entry.importId);
  return ids;
}

function appendLog<E extends ImportLogEvent>(m: MockMemory, event: E, batchId: string | null, detail: ImportLogDetails[E]): void {
  const prevHash = m.log.at(-1)?.thisHash ?? IMPORT_LOG_GENESIS;
  const at = nowIso();
  const text = JSON.stringify(detail);
  m.log.push({ at, event, batchId, detail: text, prevHash, thisHash: linkHash(prevHash, at, event, batchId, text) });
}

function batchOrFail(m: MockMemory, batchId: string, wanted: ImportBatchSummary['status']): ImportBatchSummary {
  return batchInStatus(m.batches.find((b) => b.id === batchId), wanted);
}

function openIssueCount(m: MockMemory, batchId: string): number {
  return m.issues.filter((i) => i.batchId === batchId && i.resolution === 'open').length;
}

/** Parses a statement and keeps it as a staged batch of the account. */
export function stageStatement(m: MockMemory, input: StageInput): StageResult {
  const parsed = readStageInput(input);
  const batchId = crypto.randomUUID();
  const at = nowIso();
  const fileSha256 = sha256Hex(input.text);
  const present = importIdsOf(m, input.accountId);
  const rows: StagedRow[] = parsed.entries.map(({ date, descr, memo, type, amountCents, importId, priorImportId }) => ({
    id: crypto.randomUUID(),
    date,
    descr,
    memo,
    type,
    amountCents,
    importId,
    disposition: stagedDisposition({ importId, priorImportId }, present),
    committedTxnId: null,
  }));
  const parsedSumCents = signedSum(rows);
  const autoDupCount = rows.filter((row) => row.disposition === 'auto_dup').length;
  for (const issue of parsed.issues) {
    m.issues.push({
      id: crypto.randomUUID(),
      batchId,
      stagedId: null,
      issueType: issue.issueType,
      severity: 'blocker',
      detail: issue.detail,
      resolution: 'open',
    });
  }
  m.batches.unshift({
    id: batchId,
    accountId: input.accountId,
    filename: input.filename,
    fileSha256,
    format: parsed.format,
    sourceLabel: input.sourceLabel ?? '',
    status: 'staged',
    parsedCount: rows.length,
    parsedSumCents,
    committedCount: null,
    skippedDupCount: null,
    excludedCount: null,
    createdAt: at,
    committedAt: null,
    openIssueCount: parsed.issues.length,
  });
  m.staged.set(batchId, rows);
  m.evidence.set(batchId, { filename: input.filename, contentBase64: textToBase64(input.text), at });
  appendLog(m, 'parse', batchId, {
    filename: input.filename,
    fileSha256,
    format: parsed.format,
    parsedCount: rows.length,
    parsedSumCents,
    autoDupCount,
    issueCount: parsed.issues.length,
  });
  return {
    batchId,
    format: parsed.format,
    parsedCount: rows.length,
    parsedSumCents,
    autoDupCount,
    issueCount: parsed.issues.length,
    ...(parsed.suggestedOpeningCents === undefined ? {} : { suggestedOpeningCents: parsed.suggestedOpeningCents }),
    ...(parsed.accountIdHint === undefined ? {} : { accountIdHint: parsed.accountIdHint }),
    ...(parsed.dateOrder === undefined ? {} : { dateOrder: parsed.dateOrder }),
  };
}

/** The account's batches, newest first, with their open issues counted afresh. */
export function listImportBatches(m: MockMemory, accountId: string): ImportBatchSummary[] {
  return m.batches.filter((b) => b.accountId === accountId).map((b) => ({ ...b, openIssueCount: openIssueCount(m, b.id) }));
}

export function resolveImportIssue(m: MockMemory, issueId: string, resolution: IssueResolution): void {
  const issue = m.issues.find((i) => i.id === issueId);
  if (!issue) throw new Error('Issue not found');
  issue.resolution = resolution;
  const row = issue.stagedId === null ? undefined : m.staged.get(issue.batchId)?.find((r) => r.id === issue.stagedId);
  if (row) row.disposition = resolution === 'keep' ? 'include' : 'exclude';
  appendLog(m, 'issue_resolved', issue.batchId, { issueId, resolution });
}

export function commitImportBatch(m: MockMemory, batchId: string): CommitResult {
  const batch = batchOrFail(m, batchId, 'staged');
  requireNoOpenIssues(openIssueCount(m, batchId));
  const plan = planCommit(m.staged.get(batchId) ?? [], importIdsOf(m, batch.accountId));
  for (const row of plan.newDuplicates) row.disposition = 'auto_dup';
  for (const row of plan.toCommit) {
    const { date, descr, memo, type, amountCents, importId } = row;
    row.committedTxnId = addEntry(m, { accountId: batch.accountId, date, descr, memo, type, amountCents, importId, cleared: true });
  }
  const { skippedDup, excluded, committedSumCents } = plan;
  const committed = plan.toCommit.length;
  Object.assign(batch, {
    status: 'committed',
    committedCount: committed,
    skippedDupCount: skippedDup,
    excludedCount: excluded,
    committedAt: nowIso(),
  });
  appendLog(m, 'commit', batchId, { committed, skippedDup, excluded, committedSumCents, txnCount: committed });
  return { committed, skippedDup, excluded, committedSumCents };
}

/** The batch's committed entries that are still in the register, in staging order. */
function committedEntries(m: MockMemory, batchId: string): BankTransaction[] {
  const batch = m.batches.find((b) => b.id === batchId);
  if (!batch) return [];
  const register = new Map((m.txns[batch.accountId] ?? []).map((t) => [t.id, t]));
  const entries: BankTransaction[] = [];
  for (const row of m.staged.get(batchId) ?? []) {
    const entry = row.committedTxnId === null ? undefined : register.get(row.committedTxnId);
    if (entry) entries.push(entry);
  }
  return entries;
}

export function rollbackImportBatch(m: MockMemory, batchId: string, mode: RollbackMode): RollbackCheck | RollbackResult {
  const entries = committedEntries(m, batchId);
  if (mode === 'check') {
    return {
      totalCommitted: entries.length,
      modifiedRows: entries
        .filter((e) => m.modified.has(e.id))
        .map((e) => ({ id: e.id, date: e.date, descr: e.descr, amountCents: e.amountCents })),
    };
  }
  const batch = batchOrFail(m, batchId, 'committed');
  const doomed = new Set<string>();
  let kept = 0;
  for (const entry of entries) {
    if (rollbackDeletes(mode, m.modified.has(entry.id))) doomed.add(entry.id);
    else kept++;
  }
  const register = m.txns[batch.accountId];
  if (register) m.txns[batch.accountId] = register.filter((t) => !doomed.has(t.id));
  batch.status = 'rolled_back';
  appendLog(m, 'rollback', batchId, { mode, deleted: doomed.size, kept });
  return { deleted: doomed.size, kept };
}

export function discardImportBatch(m: MockMemory, batchId: string): void {
  const batch = batchOrFail(m, batchId, 'staged');
  m.staged.delete(batchId);
  m.issues = m.issues.filter((i) => i.batchId !== batchId);
  m.evidence.delete(batchId);
  batch.status = 'discarded';
  appendLog(m, 'discard', batchId, {});
}

/** Drops the evidence of finished batches older than the retention period. */
export function purgeImportEvidence(m: MockMemory, retentionDays: number): number {
  const cutoff = new Date(Date.now() - retentionDays * DAY_MS).toISOString();
  const purged: string[] = [];
  for (const batch of m.batches) {
    if (batch.status !== 'committed' && batch.status !== 'rolled_back') continue;
    if ((batch.committedAt ?? batch.createdAt) < cutoff && m.evidence.delete(batch.id)) purged.push(batch.id);
  }
  if (purged.length > 0) appendLog(m, 'evidence_purge', null, { retentionDays, purged });
  return purged.length;
}

export function verifyImportLog(m: MockMemory): LogVerification {
  return verifyChain(m.log, (i) => i + 1);
}

/** Forgets an account's batches with their rows, issues and evidence, as the cascades do. */
export function forgetAccountBatches(m: MockMemory, accountId: string): void {
  const gone = new Set(m.batches.filter((b) => b.accountId === accountId).map((b) => b.id));
  m.batches = m.batches.filter((b) => !gone.has(b.id));
  m.issues = m.issues.filter((i) => !gone.has(i.batchId));
  for (const id of gone) {
    m.staged.delete(id);
    m.evidence.delete(id);
  }
}
