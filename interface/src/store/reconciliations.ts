// Reconciliations: a record that an account's cleared balance matched a statement on a date.
import type { SqlConnection } from '../db/sql';
import type { NewReconciliation } from '../model/record-inputs';
import type { Reconciliation } from '../model/records';
import { newId, nowIso } from './record-fields';

/** An account's reconciliations, latest statement first. */
export async function listReconciliations(db: SqlConnection, accountId: string): Promise<Reconciliation[]> {
  return db.select<Reconciliation>(
    `SELECT id, account_id AS accountId, statement_date AS statementDate,
            statement_balance_cents AS statementBalanceCents, reconciled_at AS reconciledAt
     FROM reconciliation WHERE account_id = ?
     ORDER BY statement_date DESC, reconciled_at DESC`,
    [accountId],
  );
}

/** Records a reconciliation made now; returns its id. */
export async function addReconciliation(db: SqlConnection, input: NewReconciliation): Promise<string> {
  const id = newId();
  await db.execute(
    `INSERT INTO reconciliation (id, account_id, statement_date, statement_balance_cents, reconciled_at)
     VALUES (?, ?, ?, ?, ?)`,
    [id, input.accountId, input.statementDate, input.statementBalanceCents, nowIso()],
  );
  return id;
}
