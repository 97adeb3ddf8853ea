// Restoring a backup document: the whole planning and banking state is replaced in one
// transaction, so a document the database refuses leaves everything as it was.
import { withTransaction, type SqlConnection, type SqlValue } from '../db/sql';
import type { BackupDocument } from '../model/backup-document';
import { readBackupDocument } from '../model/backup-reading';
import { insertRows } from './bulk-sql';
import { restoreHousehold, tablesEmptiedFor } from './household-backup';
import { savePlanDoc, upsertCustomAccount, upsertEvent, upsertGoal, upsertStock } from './planning-records';
import { idOrNew, nowIso } from './record-fields';

// Children before parents; the cascades would do it too, but the order keeps the intent plain.
// The import log and the CSV mapping profiles are absent: they outlive a backup that does not
// carry its own.
const REPLACED_TABLES = [
  'import_evidence',
  'import_issue',
  'staged_transaction',
  'import_batch',
  'reconciliation',
  'recurring_rule',
  'bank_transaction',
  'bank_account',
  'stock_lot',
  'goal',
  'custom_account',
  'one_time_event',
  'net_worth_snapshot',
  'plan_doc',
] as const;

const ACCOUNT_COLUMNS = ['id', 'type', 'name', 'opening_balance_cents', 'created_at', 'currency'] as const;
/** A restored entry keeps its statement id and times; one from an older backup has neither. */
const ENTRY_COLUMNS = [
  'id', 'account_id', 'date', 'descr', 'memo', 'type', 'amount_cents', 'cleared', 'created_at', 'import_id', 'modified_at',
] as const;

/**
 * Replaces all planning and banking data with the document's. What the document carries of the
 * rest (rules, reconciliations, imports, the log, layouts, the history) replaces those too; a
 * document without them leaves the log and layouts as they were and the history empty.
 */
export async function importPrototype(db: SqlConnection, document: BackupDocument): Promise<void> {
  const records = readBackupDocument(document);
  await withTransaction(db, async (tx) => {
    for (const table of [...REPLACED_TABLES, ...tablesEmptiedFor(records.household)]) await tx.execute(`DELETE FROM ${table}`);
    await savePlanDoc(tx, records.planDoc);
    for (const account of records.customAccounts) await upsertCustomAccount(tx, account);
    for (const lot of records.stocks) await upsertStock(tx, lot);
    for (const goal of records.goals) await upsertGoal(tx, goal);
    for (const event of records.events) await upsertEvent(tx, event);
    // Bank accounts and entries are plain inserts: a repeated id fails the whole import.
    const now = nowIso();
    const accountRows: SqlValue[][] = [];
    const entryRows: SqlValue[][] = [];
    for (const { account, createdAt, entries } of records.bankAccounts) {
      const accountId = idOrNew(account.id);
      accountRows.push([accountId, account.type, account.name, account.openingBalanceCents, createdAt ?? now, account.currency ?? '']);
      for (const e of entries) {
        entryRows.push([
          idOrNew(e.id), accountId, e.date, e.descr, e.memo, e.type, e.amountCents, e.cleared ? 1 : 0,
          e.createdAt ?? now, e.importId, e.modifiedAt,
        ]);
      }
    }
    await insertRows(tx, 'bank_account', ACCOUNT_COLUMNS, accountRows);
    // Many rows a statement: inside the shell a statement a row cost a bridge round trip each,
    // 69 s for a register of 100,000 entries.
    await insertRows(tx, 'bank_transaction', ENTRY_COLUMNS, entryRows);
    await restoreHousehold(tx, records.household);
  });
}
