import { describe, expect, it } from 'vitest';
import { defaultBackupDocument, type BackupDocument } from '../model/backup-document';
import { backupToWorkbook } from './workbook-write';

describe('the readable household sheets', () => {
  it('show rules, reconciliations and imports before App_State, and are left out for an older document', () => {
    const document: BackupDocument = {
      ...defaultBackupDocument(),
      recurringRules: [
        { id: 'r', accountId: 'chk1', desc: 'Rent', memo: 'flat', type: 'debit', amount: 700, frequency: 'monthly', anchorDay: 31, nextDate: '2026-01-31', active: false },
      ],
      reconciliations: [{ id: 'c', accountId: 'chk1', statementDate: '2026-01-31', statementBalance: -12.5, reconciledAt: '2026-02-01T09:00:00.000Z' }],
      importBatches: [
        {
          id: 'b', accountId: 'chk1', fileName: 'jan.csv', fileSha256: 'ab', fileBytes: 9, format: 'csv', sourceLabel: '', status: 'rolled_back',
          parsedCount: 3, parsedSum: 296.5, committedCount: 3, skippedDupCount: 0, excludedCount: 1, createdAt: 's', committedAt: null, rows: [], issues: [],
        },
      ],
    };
    const sheets = backupToWorkbook(document, []).slice(8);
    expect(sheets.map((sheet) => [sheet.name, sheet.rows[1]])).toEqual([
      ['Recurring_Rules', ['chk1', 'Rent', 'flat', 'debit', 700, 'monthly', 31, '2026-01-31', false]],
      ['Reconciliations', ['chk1', '2026-01-31', -12.5, '2026-02-01T09:00:00.000Z']],
      ['Import_History', ['chk1', 'jan.csv', 'csv', 'rolled_back', 3, 296.5, 3, 0, 1, 's', null, 'ab']],
      ['App_State', [JSON.stringify(document)]],
    ]);
    expect(backupToWorkbook(defaultBackupDocument(), []).map((sheet) => sheet.name)).toHaveLength(9);
  });
});
