// Restoring a backup document: the whole planning and banking state is replaced in one
// transaction, so a document the database refuses leaves everything as it was.
import { withTransaction, type SqlConnection } from '../db/sql';
import type { BackupDocument } from '../model/backup-document';
import { readBackupDocument } from '../model/backup-reading';
import { createBankAccount } from './bank-accounts';
import { savePlanDoc, upsertCustomAccount, upsertEvent, upsertGoal, upsertStock } from './planning-records';
import { addTransaction } from './register';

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
    for (const { account, entries } of records.bankAccounts) {
      const accountId = await createBankAccount(tx, account);
      for (const entry of entries) await addTransaction(tx, { ...entry, accountId });
    }
  });
}
