// Bank accounts and their balances. Deleting an account relies on the schema's cascades to
// take its register, reconciliations, recurring rules and import batches with it.
import type { SqlConnection } from '../db/sql';
import type { BankAccountPatch, NewBankAccount } from '../model/record-inputs';
import type { AccountBalance, BankAccount } from '../model/records';
import { idOrNew, nowIso, patchAssignments, withoutEmptyCurrency } from './record-fields';

/** Bank accounts in creation order. */
export async function listBankAccounts(db: SqlConnection): Promise<BankAccount[]> {
  const rows = await db.select<BankAccount & { currency: string | null }>(
    `SELECT id, type, name, opening_balance_cents AS openingBalanceCents, NULLIF(currency, '') AS currency
     FROM bank_account ORDER BY rowid`,
  );
  return rows.map(withoutEmptyCurrency);
}

/** Creates an account (with the given id, or a new one); returns the id. */
export async function createBankAccount(db: SqlConnection, input: NewBankAccount): Promise<string> {
  const id = idOrNew(input.id);
  await db.execute(
    `INSERT INTO bank_account (id, type, name, opening_balance_cents, created_at, currency)
     VALUES (?, ?, ?, ?, ?, ?)`,
    [id, input.type, input.name, input.openingBalanceCents ?? 0, nowIso(), input.currency ?? ''],
  );
  return id;
}

/** Writes the fields present in the patch in one UPDATE; an empty patch writes nothing. */
export async function updateBankAccount(db: SqlConnection, id: string, patch: BankAccountPatch): Promise<void> {
  const { assignments, values } = patchAssignments(patch, [
    ['type', 'type'],
    ['name', 'name'],
    ['openingBalanceCents', 'opening_balance_cents'],
    ['currency', 'currency', (currency: string | null | undefined) => currency ?? ''],
  ]);
  if (assignments.length === 0) return;
  await db.execute(`UPDATE bank_account SET ${assignments.join(', ')} WHERE id = ?`, [...values, id]);
}

export async function deleteBankAccount(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM bank_account WHERE id = ?', [id]);
}

/** Every account's balance over all entries and over cleared entries, in creation order. */
export async function accountBalances(db: SqlConnection): Promise<AccountBalance[]> {
  return db.select<AccountBalance>(
    `SELECT a.id AS accountId,
       a.opening_balance_cents + COALESCE(SUM(
         CASE t.type WHEN 'credit' THEN t.amount_cents WHEN 'debit' THEN -t.amount_cents END), 0) AS balanceCents,
       a.opening_balance_cents + COALESCE(SUM(
         CASE WHEN t.cleared = 1 THEN
           CASE t.type WHEN 'credit' THEN t.amount_cents WHEN 'debit' THEN -t.amount_cents END
         END), 0) AS clearedBalanceCents
     FROM bank_account a LEFT JOIN bank_transaction t ON t.account_id = a.id
     GROUP BY a.id
     ORDER BY MIN(a.rowid)`,
  );
}
