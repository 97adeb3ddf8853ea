// Reading a batch at the start of an operation, with the messages the user sees when it
// cannot go ahead.
import type { SqlConnection } from '../../db/sql';
import { batchInStatus } from './rules';
import type { BatchStatus } from './types';

export interface BatchRow {
  id: string;
  accountId: string;
  status: BatchStatus;
  parsedCount: number;
}

/** The batch, or a failure when it does not exist or is not in the expected status. */
export async function requireBatch(tx: SqlConnection, batchId: string, expected: BatchStatus): Promise<BatchRow> {
  const [batch] = await tx.select<BatchRow>(
    `SELECT id, account_id AS accountId, status, parsed_count AS parsedCount FROM import_batch WHERE id = ?`,
    [batchId],
  );
  return batchInStatus(batch, expected);
}

/** The import ids already on an account's register entries. */
export async function registerImportIds(db: SqlConnection, accountId: string): Promise<Set<string>> {
  const rows = await db.select<{ importId: string }>(
    'SELECT import_id AS importId FROM bank_transaction WHERE account_id = ? AND import_id IS NOT NULL',
    [accountId],
  );
  return new Set(rows.map((row) => row.importId));
}
