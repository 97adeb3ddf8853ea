// Record images: a row read whole before a change, and the same row written back verbatim when
// the change is undone, id, import id, creation and edit times included. A row is put back at
// its former row id when no other row holds it now, so it keeps its place among entries of the
// same date; otherwise SQLite gives it a new one.
import type { SqlConnection } from '../db/sql';
import type { RecurringRuleImage, TransactionImage } from '../model/record-images';
import type { BankTransaction, RecurringRule } from '../model/records';

type EntryImageRow = Omit<BankTransaction, 'cleared'> & { cleared: number; position: number; createdAt: string; modifiedAt: string | null };

/** The entry as stored, or null when there is none with that id. */
export async function transactionImage(db: SqlConnection, id: string): Promise<TransactionImage | null> {
  const [row] = await db.select<EntryImageRow>(
    `SELECT rowid AS position, id, account_id AS accountId, date, descr, memo, type, amount_cents AS amountCents,
       cleared, import_id AS importId, created_at AS createdAt, modified_at AS modifiedAt
     FROM bank_transaction WHERE id = ?`,
    [id],
  );
  if (!row) return null;
  const { position, createdAt, modifiedAt, cleared, ...entry } = row;
  return { entry: { ...entry, cleared: cleared === 1 }, createdAt, modifiedAt, position };
}

// The former row id, unless another row has taken it since.
const FORMER_ROWID = (table: string) => `(SELECT CASE WHEN EXISTS (SELECT 1 FROM ${table} WHERE rowid = ? AND id <> ?) THEN NULL ELSE ? END)`;

/** Writes the entry back exactly as the image holds it, whether it was deleted or changed since. */
export async function restoreTransaction(db: SqlConnection, image: TransactionImage): Promise<void> {
  const { entry } = image;
  await db.execute(
    `INSERT INTO bank_transaction
       (rowid, id, account_id, date, descr, memo, type, amount_cents, cleared, import_id, created_at, modified_at)
     VALUES (${FORMER_ROWID('bank_transaction')}, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET account_id = excluded.account_id, date = excluded.date, descr = excluded.descr,
       memo = excluded.memo, type = excluded.type, amount_cents = excluded.amount_cents, cleared = excluded.cleared,
       import_id = excluded.import_id, created_at = excluded.created_at, modified_at = excluded.modified_at`,
    [
      image.position,
      entry.id,
      image.position,
      entry.id,
      entry.accountId,
      entry.date,
      entry.descr,
      entry.memo,
      entry.type,
      entry.amountCents,
      entry.cleared ? 1 : 0,
      entry.importId,
      image.createdAt,
      image.modifiedAt,
    ],
  );
}

type RuleImageRow = Omit<RecurringRule, 'active'> & { active: number; position: number; createdAt: string };

/** The rule as stored, or null when there is none with that id. */
export async function recurringRuleImage(db: SqlConnection, id: string): Promise<RecurringRuleImage | null> {
  const [row] = await db.select<RuleImageRow>(
    `SELECT rowid AS position, id, account_id AS accountId, descr, memo, type, amount_cents AS amountCents, frequency,
       anchor_day AS anchorDay, next_date AS nextDate, active, created_at AS createdAt
     FROM recurring_rule WHERE id = ?`,
    [id],
  );
  if (!row) return null;
  const { position, createdAt, active, ...rule } = row;
  return { rule: { ...rule, active: active === 1 }, createdAt, position };
}

/** Writes the rule back exactly as the image holds it. */
export async function restoreRecurringRule(db: SqlConnection, image: RecurringRuleImage): Promise<void> {
  const { rule } = image;
  await db.execute(
    `INSERT INTO recurring_rule
       (rowid, id, account_id, descr, memo, type, amount_cents, frequency, anchor_day, next_date, active, created_at)
     VALUES (${FORMER_ROWID('recurring_rule')}, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET account_id = excluded.account_id, descr = excluded.descr, memo = excluded.memo,
       type = excluded.type, amount_cents = excluded.amount_cents, frequency = excluded.frequency,
       anchor_day = excluded.anchor_day, next_date = excluded.next_date, active = excluded.active,
       created_at = excluded.created_at`,
    [
      image.position,
      rule.id,
      image.position,
      rule.id,
      rule.accountId,
      rule.descr,
      rule.memo,
      rule.type,
      rule.amountCents,
      rule.frequency,
      rule.anchorDay,
      rule.nextDate,
      rule.active ? 1 : 0,
      image.createdAt,
    ],
  );
}
