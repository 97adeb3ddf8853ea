// Staging: a parsed statement becomes a batch of rows to review, with its issues, the file as
// evidence and a "parse" event, all in one transaction.
import { withTransaction, type SqlConnection, type SqlValue } from '../../db/sql';
import { insertRows } from '../bulk-sql';
import { newId, nowIso } from '../record-fields';
import { registerImportIds } from './batch';
import { appendImportLog } from './log';
import { readForStagingOffThread, startStatementReader } from './read-off-thread';
import { findMatches, MATCH_WINDOW_DAYS, shiftDate, type FoundMatch, type RegisterSide } from './matching';
import { type Disposition, signedSum, stagedDisposition } from './rules';
import type { StageInput, StageResult } from './types';
import type { StagedEntry } from './stage-reading';

// Each row's id is made by SQLite from the batch's id and the row's place in the file, as the
// preview names them, and the batch is bound once (insertRows' options): neither crosses the
// bridge row by row. Each row's raw text crosses and SQLite stores its hash.
const STAGED_COLUMNS = [
  'source_row', 'raw_row_sha256', 'date', 'descr', 'memo', 'type', 'amount_cents', 'import_id', 'disposition',
  'match_txn_id', 'match_reason', 'match_accepted',
] as const;
const ISSUE_COLUMNS = ['issue_type', 'detail'] as const;

/**
 * Gets staging ready before the user's file: this code is already here once the Store calls it,
 * and the reading worker is started. Nothing in the database is read or changed.
 */
export async function prepareStatementImport(_db: SqlConnection): Promise<void> {
  startStatementReader();
}

/**
 * Reads a statement (with its column mapping, if any) and stages it against an account. Rows whose import id (or prior
 * import id) is already in the register are staged as duplicates, so the commit will skip them. The reading
 * runs in a worker where there is one, so a large file never holds the page's thread.
 */
export async function stageStatement(db: SqlConnection, input: StageInput): Promise<StageResult> {
  // The register's import ids are read while the worker reads the file.
  const [{ parsed, fileSha256, fileBytes, evidenceBase64, closingBalance }, existing] = await Promise.all([
    readForStagingOffThread(input),
    registerImportIds(db, input.accountId),
  ]);
  const batchId = newId();
  const createdAt = nowIso();
  const parsedSumCents = signedSum(parsed.entries);
  const dispositions = parsed.entries.map((entry) => stagedDisposition(entry, existing));
  const autoDupCount = dispositions.filter((disposition) => disposition === 'auto_dup').length;
  const matches = await offeredMatches(db, input.accountId, parsed.entries, dispositions);

  const stagedRows: SqlValue[][] = parsed.entries.map((entry, index) => {
    const match = matches.get(index);
    return [
      entry.sourceRow ?? null,
      entry.rawText ?? null,
      entry.date,
      entry.descr,
      entry.memo,
      entry.type,
      entry.amountCents,
      entry.importId,
      dispositions[index]!,
      match?.txnId ?? null,
      match?.reason ?? null,
      match ? 1 : 0,
    ];
  });
  // Issues keep only what the reviewer reads; their line and raw text are in the detail. SQLite
  // names them within the batch: 200,000 unreadable rows cost the page no 200,000 ids of its own.
  const issueRows: SqlValue[][] = parsed.issues.map((issue) => [issue.issueType, issue.detail]);

  await withTransaction(db, async (tx) => {
    const batchWritten = tx.execute(
      `INSERT INTO import_batch (id, account_id, filename, file_sha256, file_bytes, format, source_label, status,
                                 parsed_count, parsed_sum_cents, created_at)
       VALUES (?, ?, ?, ?, ?, ?, ?, 'staged', ?, ?, ?)`,
      [
        batchId, input.accountId, input.filename, fileSha256, fileBytes, parsed.format,
        input.sourceLabel ?? '', parsed.entries.length, parsedSumCents, createdAt,
      ],
    );
    // The file's copy crosses while the rows are written out: statements sent through the
    // transaction's handle run in the order sent, and their outcome is awaited below.
    const sentAhead = Promise.all([
      batchWritten,
      tx.execute('INSERT INTO import_evidence (batch_id, filename, content_b64, created_at) VALUES (?, ?, ?, ?)', [
        batchId,
        input.filename,
        evidenceBase64,
        createdAt,
      ]),
    ]);
    sentAhead.catch(() => undefined);
    await insertRows(tx, 'staged_transaction', STAGED_COLUMNS, stagedRows, {
      shared: { batch_id: batchId },
      positionId: { column: 'id', prefix: `${batchId}:r` },
      boundThrough: { raw_row_sha256: 'sha256_hex(?)' },
    });
    await insertRows(tx, 'import_issue', ISSUE_COLUMNS, issueRows, {
      shared: { batch_id: batchId, severity: 'blocker' },
      positionId: { column: 'id', prefix: `${batchId}:i` },
    });
    await sentAhead;
    await appendImportLog(tx, 'parse', batchId, {
      filename: input.filename,
      fileSha256,
      format: parsed.format,
      parsedCount: parsed.entries.length,
      parsedSumCents,
      autoDupCount,
      issueCount: parsed.issues.length,
    });
  });

  const result: StageResult = {
    batchId,
    format: parsed.format,
    parsedCount: parsed.entries.length,
    parsedSumCents,
    autoDupCount,
    issueCount: parsed.issues.length,
    matchCount: matches.size,
  };
  if (closingBalance !== undefined) result.closingBalance = closingBalance;
  if (parsed.suggestedOpeningCents !== undefined) result.suggestedOpeningCents = parsed.suggestedOpeningCents;
  if (parsed.accountIdHint !== undefined) result.accountIdHint = parsed.accountIdHint;
  if (parsed.dateOrder !== undefined) result.dateOrder = parsed.dateOrder;
  return result;
}

/**
 * The entries already in the register offered as counterparts of the rows to be added, keyed by
 * the row's index: entries of the account without an import id, read over the file's dates
 * widened by the match window.
 */
async function offeredMatches(
  db: SqlConnection,
  accountId: string,
  entries: readonly StagedEntry[],
  dispositions: readonly Disposition[],
): Promise<Map<number, FoundMatch>> {
  const candidates: number[] = [];
  let first = '';
  let last = '';
  dispositions.forEach((disposition, index) => {
    if (disposition !== 'include') return;
    candidates.push(index);
    const { date } = entries[index]!;
    if (first === '' || date < first) first = date;
    if (date > last) last = date;
  });
  if (candidates.length === 0) return new Map();
  const register = await db.select<RegisterSide>(
    `SELECT id, account_id AS accountId, date, descr, type, amount_cents AS amountCents, import_id AS importId
     FROM bank_transaction WHERE account_id = ? AND import_id IS NULL AND date BETWEEN ? AND ?`,
    [accountId, shiftDate(first, -MATCH_WINDOW_DAYS), shiftDate(last, MATCH_WINDOW_DAYS)],
  );
  if (register.length === 0) return new Map();
  const found = findMatches(candidates.map((index) => entries[index]!), accountId, register);
  return new Map([...found].map(([at, match]) => [candidates[at]!, match]));
}
