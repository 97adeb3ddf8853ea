// The household beyond its plan and registers, read for a backup and written back by a restore:
// recurring rules, reconciliations, statement imports (rows with their matches, issues, the
// statement copies when asked for), the import log exactly as stored, remembered layouts, the
// net-worth history, and each register entry's statement id and times. Each table is one list of
// column ↔ key pairs, so reading and writing a table cannot drift apart.
import type { SqlConnection, SqlValue } from '../db/sql';
import type { HouseholdCounts } from '../model/backup-counts';
import type {
  BatchRecord,
  EntryTrail,
  EvidenceRecord,
  HouseholdRecords,
  HouseholdTrail,
  IssueRecord,
  LayoutRecord,
  LogRecord,
  RuleRecord,
  SnapshotRecord,
  StagedRecord,
} from '../model/household-records';
import type { Reconciliation } from '../model/records';
import { insertRows } from './bulk-sql';
import { idOrNew, nowIso } from './record-fields';

type Columns<R> = readonly (readonly [column: string, key: keyof R & string])[];

const RULE: Columns<RuleRecord> = [
  ['id', 'id'], ['account_id', 'accountId'], ['descr', 'descr'], ['memo', 'memo'], ['type', 'type'],
  ['amount_cents', 'amountCents'], ['frequency', 'frequency'], ['anchor_day', 'anchorDay'],
  ['next_date', 'nextDate'], ['active', 'active'], ['created_at', 'createdAt'],
];
const RECONCILIATION: Columns<Reconciliation> = [
  ['id', 'id'], ['account_id', 'accountId'], ['statement_date', 'statementDate'],
  ['statement_balance_cents', 'statementBalanceCents'], ['reconciled_at', 'reconciledAt'],
];
const BATCH: Columns<BatchRecord> = [
  ['id', 'id'], ['account_id', 'accountId'], ['filename', 'filename'], ['file_sha256', 'fileSha256'],
  ['file_bytes', 'fileBytes'], ['format', 'format'], ['source_label', 'sourceLabel'], ['status', 'status'],
  ['parsed_count', 'parsedCount'], ['parsed_sum_cents', 'parsedSumCents'], ['committed_count', 'committedCount'],
  ['skipped_dup_count', 'skippedDupCount'], ['excluded_count', 'excludedCount'], ['created_at', 'createdAt'],
  ['committed_at', 'committedAt'],
];
const STAGED: Columns<StagedRecord> = [
  ['id', 'id'], ['batch_id', 'batchId'], ['source_row', 'sourceRow'], ['raw_row_sha256', 'rawRowSha256'],
  ['date', 'date'], ['descr', 'descr'], ['memo', 'memo'], ['type', 'type'], ['amount_cents', 'amountCents'],
  ['import_id', 'importId'], ['disposition', 'disposition'], ['committed_txn_id', 'committedTxnId'],
  ['match_txn_id', 'matchTxnId'], ['match_reason', 'matchReason'], ['match_accepted', 'matchAccepted'], ['match_prior', 'matchPrior'],
];
const ISSUE: Columns<IssueRecord> = [
  ['id', 'id'], ['batch_id', 'batchId'], ['staged_id', 'stagedId'], ['issue_type', 'issueType'],
  ['severity', 'severity'], ['detail', 'detail'], ['match_txn_id', 'matchTxnId'], ['match_score', 'matchScore'],
  ['match_confidence', 'matchConfidence'], ['resolution', 'resolution'], ['resolved_at', 'resolvedAt'],
];
const LOG: Columns<LogRecord> = [
  ['seq', 'seq'], ['at', 'at'], ['event', 'event'], ['batch_id', 'batchId'], ['detail', 'detail'],
  ['prev_hash', 'prevHash'], ['this_hash', 'thisHash'],
];
const EVIDENCE: Columns<EvidenceRecord> = [
  ['batch_id', 'batchId'], ['filename', 'filename'], ['content_b64', 'contentB64'], ['created_at', 'createdAt'],
];
const LAYOUT: Columns<LayoutRecord> = [
  ['id', 'id'], ['header_sig', 'headerSig'], ['name', 'name'], ['config', 'config'], ['created_at', 'createdAt'],
];
const SNAPSHOT: Columns<SnapshotRecord> = [
  ['snap_date', 'date'], ['net_worth_cents', 'netWorthCents'], ['created_at', 'createdAt'],
];

function selectList<R>(columns: Columns<R>): string {
  return columns.map(([column, key]) => (column === key ? column : `${column} AS ${key}`)).join(', ');
}

async function selectAll<R>(db: SqlConnection, table: string, columns: Columns<R>, order = 'rowid'): Promise<R[]> {
  return db.select<R>(`SELECT ${selectList(columns)} FROM ${table} ORDER BY ${order}`);
}

function stored(value: unknown): SqlValue {
  if (typeof value === 'boolean') return value ? 1 : 0;
  return value as SqlValue;
}

async function insertAll<R>(tx: SqlConnection, table: string, columns: Columns<R>, records: readonly R[]): Promise<void> {
  if (records.length === 0) return;
  const rows = records.map((record) => columns.map(([, key]) => stored(record[key])));
  await insertRows(tx, table, columns.map(([column]) => column), rows);
}

function byBatch<R extends { batchId: string }>(records: readonly R[]): Map<string, R[]> {
  const groups = new Map<string, R[]>();
  for (const record of records) {
    const group = groups.get(record.batchId);
    if (group) group.push(record);
    else groups.set(record.batchId, [record]);
  }
  return groups;
}

/** Every record of the household's tables beyond the plan and registers, in stored order. */
async function readRecords(db: SqlConnection, withStatementCopies: boolean): Promise<HouseholdRecords> {
  const rules = await selectAll<Omit<RuleRecord, 'active'> & { active: number }>(db, 'recurring_rule', RULE);
  const batches = await selectAll(db, 'import_batch', BATCH);
  const rows = await selectAll<Omit<StagedRecord, 'matchAccepted'> & { matchAccepted: number }>(db, 'staged_transaction', STAGED);
  const issues = await selectAll(db, 'import_issue', ISSUE);
  const rowsOf = byBatch(rows.map((row) => ({ ...row, matchAccepted: row.matchAccepted === 1 })));
  const issuesOf = byBatch(issues);
  return {
    recurringRules: rules.map((rule) => ({ ...rule, active: rule.active === 1 })),
    reconciliations: await selectAll(db, 'reconciliation', RECONCILIATION),
    importBatches: batches.map((batch) => ({ batch, rows: rowsOf.get(batch.id) ?? [], issues: issuesOf.get(batch.id) ?? [] })),
    importLog: await selectAll(db, 'import_log', LOG, 'seq'),
    ...(withStatementCopies ? { statementCopies: await selectAll(db, 'import_evidence', EVIDENCE) } : {}),
    statementLayouts: await selectAll(db, 'mapping_profile', LAYOUT),
    netWorthHistory: await selectAll(db, 'net_worth_snapshot', SNAPSHOT, 'snap_date'),
  };
}

/** What a backup carries beyond the loaded snapshot; the statement copies only when asked for. */
export async function readHouseholdTrail(
  db: SqlConnection,
  options: { statementCopies?: boolean } = {},
): Promise<HouseholdTrail> {
  const records = await readRecords(db, options.statementCopies === true);
  const accounts = await db.select<{ id: string; createdAt: string }>('SELECT id, created_at AS createdAt FROM bank_account');
  const entries = await db.select<EntryTrail & { id: string }>(
    'SELECT id, import_id AS importId, created_at AS createdAt, modified_at AS modifiedAt FROM bank_transaction',
  );
  const entryTrails: Record<string, EntryTrail> = {};
  for (const { id, ...trail } of entries) entryTrails[id] = trail;
  return { records, accountsCreatedAt: Object.fromEntries(accounts.map((a) => [a.id, a.createdAt])), entryTrails };
}

/** The household's counts as stored now. */
export async function countHousehold(db: SqlConnection): Promise<HouseholdCounts> {
  const [counts] = await db.select<HouseholdCounts>(
    `SELECT (SELECT count(*) FROM bank_account) AS accounts, (SELECT count(*) FROM bank_transaction) AS entries,
            (SELECT count(*) FROM recurring_rule) AS rules, (SELECT count(*) FROM import_batch) AS imports`,
  );
  return counts;
}

/**
 * Writes the records a restore brings, inside the restore's transaction, after the registers.
 * The tables were emptied before; the log and the remembered layouts only when the backup
 * carries them (see `tablesEmptiedFor`).
 */
export async function restoreHousehold(tx: SqlConnection, records: HouseholdRecords): Promise<void> {
  const createdAt = nowIso();
  const rules = (records.recurringRules ?? []).map((rule) => ({ ...rule, id: idOrNew(rule.id), createdAt: rule.createdAt || createdAt }));
  await insertAll(tx, 'recurring_rule', RULE, rules);
  const reconciliations = (records.reconciliations ?? []).map((r) => ({ ...r, id: idOrNew(r.id) }));
  await insertAll(tx, 'reconciliation', RECONCILIATION, reconciliations);
  const batches = records.importBatches ?? [];
  await insertAll(tx, 'import_batch', BATCH, batches.map(({ batch }) => batch));
  await insertAll(tx, 'staged_transaction', STAGED, batches.flatMap(({ rows }) => rows));
  await insertAll(tx, 'import_issue', ISSUE, batches.flatMap(({ issues }) => issues));
  await insertAll(tx, 'import_evidence', EVIDENCE, records.statementCopies ?? []);
  await insertAll(tx, 'import_log', LOG, records.importLog ?? []);
  await insertAll(tx, 'mapping_profile', LAYOUT, records.statementLayouts ?? []);
  await insertAll(tx, 'net_worth_snapshot', SNAPSHOT, records.netWorthHistory ?? []);
}

/**
 * The tables a restore empties beyond the plan and registers. The log and the remembered layouts
 * outlive a backup that does not carry them, as they always have; one that carries them brings
 * its own, so the restored log is the backup's chain exactly (the launch copy keeps the old one).
 */
export function tablesEmptiedFor(records: HouseholdRecords): string[] {
  return [
    ...(records.importLog ? ['import_log'] : []),
    ...(records.statementLayouts ? ['mapping_profile'] : []),
  ];
}
