// Reading the household's optional keys of a backup document into records, each checked before
// anything is stored: fields of the right kind, dates on the calendar, figures within what money
// can be, ids that are not repeated, references to records the document holds, and an import
// log whose hash chain holds together. Every refusal is a sentence naming the record.
import { listOf, usableRecords } from './document-lists';
import type { BackupDocument } from './backup-document';
import type {
  BackupImportBatch,
  BackupImportIssue,
  BackupStagedRow,
} from './household-document';
import type {
  BatchRecord,
  HouseholdRecords,
  IssueRecord,
  StagedRecord,
} from './household-records';
import { verifyChain } from './import-log-chain';
import { parseMatchPrior } from './match-prior';
import { toCents } from './to-cents';
import { UserError } from './user-error';

/** What the rest of the document holds that these keys may refer to. */
export interface DocumentBanking {
  accountIds: ReadonlySet<string>;
  /** The account of each register entry, by entry id. */
  entryAccounts: ReadonlyMap<string, string>;
}

// A figure that is not a number stays as it is, so the checks name it instead of reading it as 0.
function cents(value: unknown): number {
  return typeof value === 'number' ? toCents(value) : (value as number);
}

/** `undefined` and a missing value read as null where the column may be empty. */
function orNull<T>(value: T | null | undefined): T | null {
  return value === undefined ? null : value;
}

function refuse(message: string): never {
  throw new UserError(`This backup cannot be imported: ${message}.`);
}

function noRepeats(values: readonly string[], what: string): void {
  const seen = new Set<string>();
  for (const value of values) {
    if (seen.has(value)) refuse(`two ${what} share the id "${value}"`);
    seen.add(value);
  }
}

function knownAccount(accountId: string, banking: DocumentBanking, record: string): void {
  if (!banking.accountIds.has(accountId)) refuse(`${record} belongs to the bank account "${accountId}", which this backup does not hold`);
}

function readRules(document: BackupDocument, banking: DocumentBanking): HouseholdRecords['recurringRules'] {
  if (document.recurringRules === undefined) return undefined;
  const rules = usableRecords(
    'recurringRule',
    listOf(document.recurringRules, 'recurring rules', 'recurringRules').map((rule) => ({
      id: typeof rule.id === 'string' ? rule.id : '',
      accountId: rule.accountId,
      descr: rule.desc,
      memo: rule.memo ?? '',
      type: rule.type,
      amountCents: cents(rule.amount),
      frequency: rule.frequency,
      anchorDay: rule.anchorDay,
      nextDate: rule.nextDate,
      active: rule.active,
      createdAt: rule.createdAt ?? '',
    })),
  );
  for (const rule of rules) knownAccount(rule.accountId, banking, `the recurring rule "${rule.descr}"`);
  noRepeats(rules.map((r) => r.id).filter((id) => id !== ''), 'recurring rules');
  return rules;
}

function readReconciliations(document: BackupDocument, banking: DocumentBanking): HouseholdRecords['reconciliations'] {
  if (document.reconciliations === undefined) return undefined;
  const records = usableRecords(
    'reconciliation',
    listOf(document.reconciliations, 'reconciliations', 'reconciliations').map((r) => ({
      id: typeof r.id === 'string' ? r.id : '',
      accountId: r.accountId,
      statementDate: r.statementDate,
      statementBalanceCents: cents(r.statementBalance),
      reconciledAt: r.reconciledAt,
    })),
  );
  for (const r of records) knownAccount(r.accountId, banking, `the reconciliation of ${r.statementDate}`);
  noRepeats(records.map((r) => r.id).filter((id) => id !== ''), 'reconciliations');
  return records;
}

function batchRecord(batch: BackupImportBatch): BatchRecord {
  return {
    id: batch.id,
    accountId: batch.accountId,
    filename: batch.fileName,
    fileSha256: batch.fileSha256,
    fileBytes: batch.fileBytes,
    format: batch.format,
    sourceLabel: batch.sourceLabel ?? '',
    status: batch.status,
    parsedCount: batch.parsedCount,
    parsedSumCents: cents(batch.parsedSum),
    committedCount: orNull(batch.committedCount),
    skippedDupCount: orNull(batch.skippedDupCount),
    excludedCount: orNull(batch.excludedCount),
    createdAt: batch.createdAt,
    committedAt: orNull(batch.committedAt),
  };
}

function stagedRecord(batchId: string, row: BackupStagedRow): StagedRecord {
  return {
    id: row.id,
    batchId,
    sourceRow: orNull(row.sourceRow),
    rawRowSha256: orNull(row.rawRowSha256),
    date: row.date,
    descr: row.desc,
    memo: row.memo ?? '',
    type: row.type,
    amountCents: cents(row.amount),
    importId: row.importId,
    disposition: row.disposition,
    committedTxnId: orNull(row.entryId),
    matchTxnId: orNull(row.matchEntryId),
    matchReason: orNull(row.matchReason),
    matchAccepted: row.matchAccepted ?? false,
    matchPrior: orNull(row.matchPrior),
  };
}

/**
 * A row's match must be one the import could have made: an entry of the statement's own account
 * (or one deleted since, which the backup no longer holds), and an image of the entry before
 * the match only where the row was committed onto that entry, in the shape a rollback reads.
 */
function checkMatch(row: StagedRecord, batch: BatchRecord, banking: DocumentBanking): void {
  const name = `the imported row "${row.descr}" of ${row.date} in "${batch.filename}"`;
  if (row.matchTxnId !== null) {
    const account = banking.entryAccounts.get(row.matchTxnId);
    if (account !== undefined && account !== batch.accountId) {
      refuse(`${name} is matched to a register entry of another bank account`);
    }
  }
  if (row.matchPrior === null) return;
  if (row.matchTxnId === null || row.committedTxnId !== row.matchTxnId) {
    refuse(`${name} holds an entry as it stood before a match, but was not committed onto its matching entry`);
  }
  if (parseMatchPrior(row.matchPrior) === null) {
    refuse(`${name} holds the entry as it stood before its match in a form Tallowmere cannot read`);
  }
}

function issueRecord(batchId: string, issue: BackupImportIssue): IssueRecord {
  return {
    id: issue.id,
    batchId,
    stagedId: orNull(issue.rowId),
    issueType: issue.issueType,
    severity: issue.severity,
    detail: issue.detail ?? '',
    matchTxnId: orNull(issue.matchEntryId),
    matchScore: orNull(issue.matchScore),
    matchConfidence: orNull(issue.matchConfidence),
    resolution: issue.resolution,
    resolvedAt: orNull(issue.resolvedAt),
  };
}

function readBatches(document: BackupDocument, banking: DocumentBanking): HouseholdRecords['importBatches'] {
  if (document.importBatches === undefined) return undefined;
  const batches = listOf(document.importBatches, 'statement imports', 'importBatches').map((source) => {
    const [batch] = usableRecords('importBatch', [batchRecord(source)]);
    knownAccount(batch.accountId, banking, `the statement import "${batch.filename}"`);
    const path = `importBatches (${batch.filename})`;
    const rows = usableRecords('stagedRow', listOf(source.rows, 'imported rows', `${path}.rows`).map((row) => stagedRecord(batch.id, row)));
    for (const row of rows) checkMatch(row, batch, banking);
    const issues = usableRecords('importIssue', listOf(source.issues, 'import issues', `${path}.issues`).map((issue) => issueRecord(batch.id, issue)));
    const rowIds = new Set(rows.map((row) => row.id));
    for (const issue of issues) {
      if (issue.stagedId !== null && !rowIds.has(issue.stagedId)) {
        refuse(`an issue of the statement import "${batch.filename}" names the row "${issue.stagedId}", which that import does not hold`);
      }
    }
    return { batch, rows, issues };
  });
  noRepeats(batches.map(({ batch }) => batch.id), 'statement imports');
  noRepeats(batches.flatMap(({ rows }) => rows.map((row) => row.id)), 'imported rows');
  noRepeats(batches.flatMap(({ issues }) => issues.map((issue) => issue.id)), 'import issues');
  return batches;
}

function readLog(document: BackupDocument): HouseholdRecords['importLog'] {
  if (document.importLog === undefined) return undefined;
  const links = usableRecords(
    'logLink',
    listOf(document.importLog, 'import log events', 'importLog').map((link) => ({
      seq: link.seq,
      at: link.at,
      event: link.event,
      batchId: orNull(link.batchId),
      detail: link.detail,
      prevHash: link.prevHash,
      thisHash: link.thisHash,
    })),
  );
  links.forEach((link, i) => {
    if (i > 0 && link.seq <= links[i - 1].seq) refuse(`the import log's events are not in order (event ${link.seq} follows event ${links[i - 1].seq})`);
  });
  // A log that was changed after it was written must not come back as the household's audit trail.
  const verified = verifyChain(links, (i) => links[i].seq);
  if (!verified.ok) {
    const bad = links.find((link) => link.seq === verified.badSeq);
    refuse(`its import log does not hold together — event ${verified.badSeq}${bad ? ` (${bad.at})` : ''} was changed, or an event before it is missing`);
  }
  return links;
}

function readCopies(document: BackupDocument, batchIds: ReadonlySet<string>): HouseholdRecords['statementCopies'] {
  if (document.statementCopies === undefined) return undefined;
  const copies = usableRecords(
    'statementCopy',
    listOf(document.statementCopies, 'statement copies', 'statementCopies').map((copy) => ({
      batchId: copy.batchId,
      filename: copy.fileName,
      contentB64: copy.contentBase64,
      createdAt: copy.createdAt,
    })),
  );
  for (const copy of copies) {
    if (!batchIds.has(copy.batchId)) refuse(`the statement copy "${copy.filename}" belongs to no statement import of this backup`);
  }
  noRepeats(copies.map((copy) => copy.batchId), 'statement copies');
  return copies;
}

function readLayouts(document: BackupDocument): HouseholdRecords['statementLayouts'] {
  if (document.statementLayouts === undefined) return undefined;
  const layouts = usableRecords(
    'statementLayout',
    listOf(document.statementLayouts, 'remembered layouts', 'statementLayouts').map((layout) => ({
      id: layout.id,
      headerSig: layout.layoutSignature,
      name: layout.name,
      config: layout.mapping,
      createdAt: layout.createdAt,
    })),
  );
  noRepeats(layouts.map((layout) => layout.id), 'remembered layouts');
  const signatures = new Set<string>();
  for (const layout of layouts) {
    if (signatures.has(layout.headerSig)) refuse(`two remembered layouts are for the same columns ("${layout.name}")`);
    signatures.add(layout.headerSig);
  }
  return layouts;
}

function readHistory(document: BackupDocument): HouseholdRecords['netWorthHistory'] {
  if (document.netWorthHistory === undefined) return undefined;
  const points = usableRecords(
    'netWorthPoint',
    listOf(document.netWorthHistory, 'net-worth history', 'netWorthHistory').map((point) => ({
      date: point.date,
      netWorthCents: cents(point.netWorth),
      createdAt: point.recordedAt,
    })),
  );
  const days = new Set<string>();
  for (const point of points) {
    if (days.has(point.date)) refuse(`its net-worth history holds ${point.date} twice`);
    days.add(point.date);
  }
  return points;
}

/** The household records the document's optional keys stand for; absent keys stay absent. */
export function readHouseholdKeys(document: BackupDocument, banking: DocumentBanking): HouseholdRecords {
  const importBatches = readBatches(document, banking);
  const batchIds = new Set((importBatches ?? []).map(({ batch }) => batch.id));
  const records: HouseholdRecords = {
    recurringRules: readRules(document, banking),
    reconciliations: readReconciliations(document, banking),
    importBatches,
    importLog: readLog(document),
    statementCopies: readCopies(document, batchIds),
    statementLayouts: readLayouts(document),
    netWorthHistory: readHistory(document),
  };
  for (const key of Object.keys(records) as (keyof HouseholdRecords)[]) if (records[key] === undefined) delete records[key];
  return records;
}
