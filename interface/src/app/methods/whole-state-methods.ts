// The whole state at once: importing a backup document, erasing everything, and the two exports.
import { offerDownload } from '../../exchange/offer-download';
import { backupCounts } from '../../model/backup-counts';
import { buildBackupDocument, defaultBackupDocument, type BackupDocument } from '../../model/backup-document';
import type { BackupExportOptions } from '../app-data';
import type { AppMethods, StateAccess } from './state-access';
import { BACKUP_FILE_NAME } from '../../constants';

/** The whole-state methods, bound to one state. */
export function wholeStateMethods(state: StateAccess) {
  const { client } = state;

  // The snapshot with what it does not hold (rules, reconciliations, imports and their log,
  // layouts, the history, each entry's statement id and times), read after every write issued
  // before, since the connection runs them in order.
  const householdDocument = async (options: BackupExportOptions): Promise<BackupDocument> => {
    state.saveNow();
    // Every entry goes into the file, read or not by a page.
    await state.readRegisters();
    const trail = await client.readHouseholdTrail({ statementCopies: options.statementCopies === true });
    return buildBackupDocument(state.data(), trail);
  };

  return {
    async importBackup(document) {
      state.saveNow();
      await client.importPrototype(document);
      await state.reloadAll();
    },
    async resetAll() {
      state.saveNow();
      await client.importPrototype(defaultBackupDocument());
      await state.reloadAll();
    },
    async exportJson(options = {}) {
      const document = await householdDocument(options);
      offerDownload(new Blob([JSON.stringify(document, null, 2)], { type: 'application/json' }), BACKUP_FILE_NAME);
      return backupCounts(document);
    },
    async exportXlsx(options = {}) {
      const document = await householdDocument(options);
      const rows = state.rows();
      // The workbook code is large and loaded only now. A failure reaches the caller, which
      // shows it: a user who believes a backup was written when none was is worse off than one
      // who is told.
      const { exportXlsxFile } = await import('../../exchange/xlsx-io');
      await exportXlsxFile(document, rows);
      return backupCounts(document);
    },
  } satisfies Partial<AppMethods>;
}
