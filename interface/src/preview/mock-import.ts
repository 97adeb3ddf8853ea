// Statement import in the browser preview: staging, review, commit, rollback and the hash
// chained log, over memory, with the Store's messages and results.
import { IMPORT_LOG_GENESIS } from '../constants';
import type { MatchPrior } from '../model/match-prior';
import type { NewTransaction } from '../model/record-inputs';
import type { BankTransaction } from '../model/records';
import { linkHash, verifyChain, type ImportLogDetails, type ImportLogEvent, type LogVerification } from '../store/import/log';
import type {
  CommitOptions,
  CommitResult,
  RowDecision,
  StagedPage,
  StagedTotals,
  ImportBatchSummary,
  ImportIssue,
  IssueResolution,
  RollbackCheck,
  RollbackMode,
  RollbackResult,
  StageInput,
  StageResult,
} from '../store/import/pipeline';
import { findMatches } from '../store/import/matching';
import {
  batchInStatus,
  decisionEffect,
  planCommit,
  requireDecidable,
  requireNoOpenIssues,
  rollbackDeletes,
  signedSum,
  stagedDisposition,
} from '../store/import/rules';
import { MAX_PAGE_ROWS } from '../store/import/staged-rows';
import { signedAmount } from '../model/signed-amount';
import type { StageReading } from '../store/import/stage-reading';
import { idOrNew, nowIso } from '../store/record-fields';
import type { MockMemory, StagedRow } from './mock-memory';
import { mapInTasks } from './next-task';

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

/** Keeps a statement, read for staging, as a staged batch of the account. */
export async function stageStatement(m: MockMemory, input: StageInput, reading: StageReading): Promise<StageResult> {
  const { parsed, fileSha256, evidenceBase64, closingBalance: closing } = reading;
  const batchId = crypto.randomUUID();
  const at = nowIso();
  const present = importIdsOf(m, input.accountId);
  // Rows and issues are named within their batch: a random id each would cost a 200,000-line file
  // most of a second of the page's thread. They are made a run at a time, each run a task of its
  // own; the batch is kept in one step once all are made.
  const rows = await mapInTasks(parsed.entries, ({ date, descr, memo, type, amountCents, importId, priorImportId }, index): StagedRow => ({
    id: `${batchId}:r${index}`,
    date,
    descr,
    memo,
    type,
    amountCents,
    importId,
    disposition: stagedDisposition({ importId, priorImportId }, present),
    committedTxnId: null,
    match: null,
    matchPrior: null,
  }));
  const toAdd = rows.filter((row) => row.disposition === 'include');
  const found = findMatches(toAdd, input.accountId, m.txns[input.accountId] ?? []);
  for (const [index, { txnId, reason }] of found) toAdd[index]!.match = { txnId, reason, accepted: true };
  const parsedSumCents = signedSum(rows);
  const autoDupCount = rows.filter((row) => row.disposition === 'auto_dup').length;
  const issues = await mapInTasks(parsed.issues, (issue, index): ImportIssue => ({
    id: `${batchId}:i${index}`,
    batchId,
    stagedId: null,
    issueType: issue.issueType,
    severity: 'blocker',
    detail: issue.detail,
    resolution: 'open',
  }));
  for (const issue of issues) m.issues.push(issue);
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
  m.evidence.set(batchId, { filename: input.filename, contentBase64: evidenceBase64, at });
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
    matchCount: found.size,
    ...(closing === undefined ? {} : { closingBalance: closing }),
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

/** Resolves every open issue of one kind in a staged batch; returns how many. */
export function resolveImportIssues(
  m: MockMemory,
  batchId: string,
  issueType: ImportIssue['issueType'],
  resolution: IssueResolution,
): number {
  batchOrFail(m, batchId, 'staged');
  const open = m.issues.filter((i) => i.batchId === batchId && i.issueType === issueType && i.resolution === 'open');
  if (open.length === 0) return 0;
  const rows = m.staged.get(batchId) ?? [];
  for (const issue of open) {
    issue.resolution = resolution;
    const row = issue.stagedId === null ? undefined : rows.find((r) => r.id === issue.stagedId);
    if (row) row.disposition = resolution === 'keep' ? 'include' : 'exclude';
  }
  appendLog(m, 'issues_resolved', batchId, { issueType, resolution, count: open.length });
  return open.length;
}

export function commitImportBatch(m: MockMemory, batchId: string, options: CommitOptions = {}): CommitResult {
  const batch = batchOrFail(m, batchId, 'staged');
  requireNoOpenIssues(openIssueCount(m, batchId));
  const register = m.txns[batch.accountId] ?? [];
  const matchable = new Map(register.filter((t) => t.importId === null).map((t) => [t.id, t]));
  const facts = (m.staged.get(batchId) ?? []).map((row) => ({ ...row, acceptedMatch: row.match?.accepted ? row.match.txnId : null, row }));
  const plan = planCommit(facts, importIdsOf(m, batch.accountId), matchable);
  for (const { row } of plan.newDuplicates) row.disposition = 'auto_dup';
  for (const { row, acceptedMatch } of plan.toMatch) {
    const entry = matchable.get(acceptedMatch!)!;
    row.matchPrior = { cleared: entry.cleared, memo: entry.memo, modifiedAt: m.modified.get(entry.id) ?? null };
    Object.assign(entry, { cleared: true, importId: row.importId, memo: options.memoFromStatement ? row.descr : entry.memo });
    m.modified.delete(entry.id);
    row.committedTxnId = entry.id;
  }
  for (const { row } of plan.toCommit) {
    const { date, descr, memo, type, amountCents, importId } = row;
    row.committedTxnId = addEntry(m, { accountId: batch.accountId, date, descr, memo, type, amountCents, importId, cleared: true });
  }
  const { skippedDup, excluded, committedSumCents } = plan;
  const committed = plan.toCommit.length;
  const matched = plan.toMatch.length;
  Object.assign(batch, {
    status: 'committed',
    committedCount: committed,
    skippedDupCount: skippedDup,
    excludedCount: excluded,
    committedAt: nowIso(),
  });
  appendLog(m, 'commit', batchId, {
    committed,
    skippedDup,
    excluded,
    committedSumCents,
    txnCount: committed,
    ...(matched > 0 ? { matched, matchedTxnIds: plan.toMatch.map((row) => row.acceptedMatch!) } : {}),
  });
  return { committed, matched, skippedDup, excluded, committedSumCents };
}

/** The batch's committed entries that are still in the register, in staging order. */
function committedEntries(m: MockMemory, batchId: string): { entry: BankTransaction; prior: MatchPrior | null }[] {
  const batch = m.batches.find((b) => b.id === batchId);
  if (!batch) return [];
  const register = new Map((m.txns[batch.accountId] ?? []).map((t) => [t.id, t]));
  const entries: { entry: BankTransaction; prior: MatchPrior | null }[] = [];
  for (const row of m.staged.get(batchId) ?? []) {
    const entry = row.committedTxnId === null ? undefined : register.get(row.committedTxnId);
    if (entry) entries.push({ entry, prior: row.matchPrior });
  }
  return entries;
}

export function rollbackImportBatch(m: MockMemory, batchId: string, mode: RollbackMode): RollbackCheck | RollbackResult {
  const entries = committedEntries(m, batchId);
  if (mode === 'check') {
    return {
      totalCommitted: entries.length,
      modifiedRows: entries
        .filter(({ entry }) => m.modified.has(entry.id))
        .map(({ entry: e }) => ({ id: e.id, date: e.date, descr: e.descr, amountCents: e.amountCents })),
    };
  }
  const batch = batchOrFail(m, batchId, 'committed');
  const doomed = new Set<string>();
  let kept = 0;
  let restored = 0;
  for (const { entry, prior } of entries) {
    if (!rollbackDeletes(mode, m.modified.has(entry.id))) kept++;
    else if (prior === null) doomed.add(entry.id);
    else {
      Object.assign(entry, { cleared: prior.cleared, memo: prior.memo, importId: null });
      if (prior.modifiedAt === null) m.modified.delete(entry.id);
      else m.modified.set(entry.id, prior.modifiedAt);
      restored++;
    }
  }
  const register = m.txns[batch.accountId];
  if (register) m.txns[batch.accountId] = register.filter((t) => !doomed.has(t.id));
  batch.status = 'rolled_back';
  appendLog(m, 'rollback', batchId, { mode, deleted: doomed.size, kept, ...(restored > 0 ? { restored } : {}) });
  return { deleted: doomed.size, kept, restored };
}

/** A page of a batch's rows by date (file order within a day), with the totals of all of them. */
export function listStagedRows(m: MockMemory, batchId: string, offset: number, limit: number): StagedPage {
  const all = m.staged.get(batchId) ?? [];
  const start = Math.max(0, Math.trunc(offset));
  const rows = inDateOrder(all).slice(start, start + Math.max(0, Math.min(MAX_PAGE_ROWS, Math.trunc(limit)))).map((row) => ({
    id: row.id,
    date: row.date,
    descr: row.descr,
    memo: row.memo,
    type: row.type,
    amountCents: row.amountCents,
    disposition: row.disposition,
    match: row.match && { ...row.match },
  }));
  const totals: StagedTotals = { toAdd: 0, toAddCents: 0, toMatch: 0, refusedMatches: 0, duplicates: 0, excluded: 0 };
  for (const row of all) {
    if (row.disposition === 'auto_dup') totals.duplicates++;
    else if (row.disposition === 'exclude') totals.excluded++;
    else if (row.match?.accepted) totals.toMatch++;
    else {
      totals.toAdd++;
      totals.toAddCents += signedAmount(row);
      if (row.match) totals.refusedMatches++;
    }
  }
  return { total: all.length, rows, totals };
}

// A batch's rows never change their dates, so each is put in date order once, when first listed.
const dateOrders = new WeakMap<readonly StagedRow[], StagedRow[]>();

/**
 * The rows by date, in file order within a day. Grouped by date rather than sorted: every page of
 * the review asked for a sort of the whole batch, which held the page a quarter of a second for
 * 200,000 rows.
 */
function inDateOrder(rows: readonly StagedRow[]): StagedRow[] {
  const known = dateOrders.get(rows);
  if (known) return known;
  const byDate = new Map<string, StagedRow[]>();
  for (const row of rows) {
    const day = byDate.get(row.date);
    if (day) day.push(row);
    else byDate.set(row.date, [row]);
  }
  const ordered: StagedRow[] = [];
  for (const date of [...byDate.keys()].sort()) for (const row of byDate.get(date)!) ordered.push(row);
  dateOrders.set(rows, ordered);
  return ordered;
}

/** Records the user's decision on a row of a staged batch. */
export function decideStagedRow(m: MockMemory, batchId: string, stagedId: string, decision: RowDecision): void {
  batchOrFail(m, batchId, 'staged');
  const row = m.staged.get(batchId)?.find((r) => r.id === stagedId);
  requireDecidable(row, decision);
  const effect = decisionEffect(decision);
  if ('disposition' in effect) row!.disposition = effect.disposition;
  else row!.match!.accepted = effect.matchAccepted;
  appendLog(m, 'row_decided', batchId, { stagedId, decision });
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
