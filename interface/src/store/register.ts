// Register entries. `modified_at` marks an entry as edited by hand after it was written, which
// is how an import rollback tells edited entries from untouched ones.
import { withTransaction, type SqlConnection } from '../db/sql';
import type { NewTransaction, TransactionPatch } from '../model/record-inputs';
import type { BankTransaction } from '../model/records';
import { idOrNew, nowIso, patchAssignments } from './record-fields';
import type { StatementEntry } from '../statements/types';

/** A statement entry as `importStatementEntries` takes it. */
export type StatementEntryInput = Pick<StatementEntry, 'date' | 'descr' | 'memo' | 'type' | 'amountCents' | 'importId'>;

/** A register row as read, turned into an entry in place. */
type StoredEntry = Omit<BankTransaction, 'cleared' | 'accountId'> & { cleared: number | boolean; accountId?: string };

/** An account's entries by date, then insertion order. */
export async function listTransactions(db: SqlConnection, accountId: string): Promise<BankTransaction[]> {
  // The account is the one asked for, so its id is not read 100,000 times over.
  const rows = await db.select<StoredEntry>(
    `SELECT id, date, descr, memo, type, amount_cents AS amountCents, cleared, import_id AS importId
     FROM bank_transaction WHERE account_id = ? ORDER BY date, rowid`,
    [accountId],
  );
  // The rows read become the entries: a register of years is 100,000 objects, and a copy of
  // each would double them while the page opens.
  for (const row of rows) {
    row.accountId = accountId;
    row.cleared = row.cleared === 1;
  }
  return rows as BankTransaction[];
}

/** Adds one entry; returns its id. */
export async function addTransaction(db: SqlConnection, input: NewTransaction): Promise<string> {
  const id = idOrNew(input.id);
  await db.execute(
    `INSERT INTO bank_transaction
       (id, account_id, date, descr, memo, type, amount_cents, cleared, created_at, import_id, modified_at)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)`,
    [
      id,
      input.accountId,
      input.date,
      input.descr,
      input.memo,
      input.type,
      input.amountCents,
      input.cleared ? 1 : 0,
      nowIso(),
      input.importId ?? null,
    ],
  );
  return id;
}

/** Writes the fields present and stamps the edit; toggling `cleared` alone counts as an edit. */
export async function updateTransaction(db: SqlConnection, id: string, patch: TransactionPatch): Promise<void> {
  const { assignments, values } = patchAssignments(patch, [
    ['date', 'date'],
    ['descr', 'descr'],
    ['memo', 'memo'],
    ['type', 'type'],
    ['amountCents', 'amount_cents'],
    ['cleared', 'cleared', (cleared: boolean | undefined) => (cleared ? 1 : 0)],
  ]);
  if (assignments.length === 0) return;
  await db.execute(`UPDATE bank_transaction SET ${assignments.join(', ')}, modified_at = ? WHERE id = ?`, [
    ...values,
    nowIso(),
    id,
  ]);
}

export async function deleteTransaction(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM bank_transaction WHERE id = ?', [id]);
}

/**
 * Adds statement entries straight to the register as cleared, skipping import ids the account
 * already holds; all or nothing.
 */
export async function importStatementEntries(
  db: SqlConnection,
  accountId: string,
  entries: readonly StatementEntryInput[],
): Promise<{ added: number; skipped: number }> {
  return withTransaction(db, async (tx) => {
    const rows = await tx.select<{ importId: string }>(
      'SELECT import_id AS importId FROM bank_transaction WHERE account_id = ? AND import_id IS NOT NULL',
      [accountId],
    );
    // Read once: a repeat within this call is left to the unique index, which fails the call.
    const present = new Set(rows.map((row) => row.importId));
    let added = 0;
    for (const entry of entries) {
      if (present.has(entry.importId)) continue;
      await addTransaction(tx, { ...entry, accountId, cleared: true });
      added += 1;
    }
    return { added, skipped: entries.length - added };
  });
}
