// Restoring a backup document: the whole planning and banking state is replaced in one
// transaction, so a document the database refuses leaves everything as it was.
import { withTransaction, type SqlConnection, type SqlValue } from '../db/sql';
import type { BackupDocument } from '../model/backup-document';
import { readBackupDocument } from '../model/backup-reading';
import { createBankAccount } from './bank-accounts';
import { insertRows } from './bulk-sql';
import { savePlanDoc, upsertCustomAccount, upsertEvent, upsertGoal, upsertStock } from './planning-records';
import { idOrNew, nowIso } from './record-fields';

// Children before parents; the cascades would do it too, but the order keeps the intent plain.
// The import log and the CSV mapping profiles are deliberately absent: they outlive imports.
const REPLACED_TABLES = [
  'bank_transaction',
  'bank_account',
  'stock_lot',
  'goal',
  'custom_account',
  'one_time_event',
  'net_worth_snapshot',
  'plan_doc',
] as const;

/** The register columns a restored entry fills; it has no import id and was never edited. */
const ENTRY_COLUMNS = ['id', 'account_id', 'date', 'descr', 'memo', 'type', 'amount_cents', 'cleared', 'created_at'] as const;

/** Replaces all planning and banking data with the document's; the import log and mapping profiles stay. */
export async function importPrototype(db: SqlConnection, document: BackupDocument): Promise<void> {
  const records = readBackupDocument(document);
  await withTransaction(db, async (tx) => {
    for (const table of REPLACED_TABLES) await tx.execute(`DELETE FROM ${table}`);
    await savePlanDoc(tx, records.planDoc);
    for (const account of records.customAccounts) await upsertCustomAccount(tx, account);
    for (const lot of records.stocks) await upsertStock(tx, lot);
    for (const goal of records.goals) await upsertGoal(tx, goal);
    for (const event of records.events) await upsertEvent(tx, event);
    // Bank accounts and entries are plain inserts: a repeated id fails the whole import.
    const createdAt = nowIso();
    const entryRows: SqlValue[][] = [];
    for (const { account, entries } of records.bankAccounts) {
      const accountId = await createBankAccount(tx, account);
      for (const e of entries) {
        entryRows.push([idOrNew(e.id), accountId, e.date, e.descr, e.memo, e.type, e.amountCents, e.cleared ? 1 : 0, createdAt]);
      }
    }
    // Many rows a statement: inside the shell a statement a row cost a bridge round trip each,
    // 69 s for a register of 100,000 entries.
    await insertRows(tx, 'bank_transaction', ENTRY_COLUMNS, entryRows);
  });
}
