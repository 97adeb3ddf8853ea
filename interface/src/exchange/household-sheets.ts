// Readable sheets of the household's recurring rules, reconciliations and statement imports.
// Written for reading only, like Projections: App_State carries these records whole and is
// what a workbook is restored from.
import type { BackupDocument } from '../model/backup-document';
import { num, text } from './cell-values';
import type { Cell, WorkbookSheet } from './workbook';

export const HOUSEHOLD_SHEET = {
  recurringRules: 'Recurring_Rules',
  reconciliations: 'Reconciliations',
  importHistory: 'Import_History',
} as const;

/** The sheets for the keys the document carries; none for a document written before them. */
export function householdSheets(document: BackupDocument): WorkbookSheet[] {
  const sheets: WorkbookSheet[] = [];
  if (document.recurringRules) {
    const rows: Cell[][] = [
      ['account_id', 'description', 'memo', 'type', 'amount', 'frequency', 'day_of_month', 'next_date', 'active'],
    ];
    for (const rule of document.recurringRules) {
      rows.push([
        text(rule.accountId), text(rule.desc), text(rule.memo ?? ''), text(rule.type), num(rule.amount),
        text(rule.frequency), num(rule.anchorDay), text(rule.nextDate), rule.active === true,
      ]);
    }
    sheets.push({ name: HOUSEHOLD_SHEET.recurringRules, rows });
  }
  if (document.reconciliations) {
    const rows: Cell[][] = [['account_id', 'statement_date', 'statement_balance', 'reconciled_at']];
    for (const r of document.reconciliations) {
      rows.push([text(r.accountId), text(r.statementDate), num(r.statementBalance), text(r.reconciledAt)]);
    }
    sheets.push({ name: HOUSEHOLD_SHEET.reconciliations, rows });
  }
  if (document.importBatches) {
    const rows: Cell[][] = [
      [
        'account_id', 'file_name', 'format', 'status', 'entries_read', 'sum_read', 'committed', 'skipped_as_imported',
        'excluded', 'staged_at', 'committed_at', 'file_sha256',
      ],
    ];
    for (const b of document.importBatches) {
      rows.push([
        text(b.accountId), text(b.fileName), text(b.format), text(b.status), num(b.parsedCount), num(b.parsedSum),
        num(b.committedCount), num(b.skippedDupCount), num(b.excludedCount), text(b.createdAt), text(b.committedAt),
        text(b.fileSha256),
      ]);
    }
    sheets.push({ name: HOUSEHOLD_SHEET.importHistory, rows });
  }
  return sheets;
}
