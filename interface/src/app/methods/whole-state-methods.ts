// The whole state at once: importing a backup document, erasing everything, and the two exports.
import { offerDownload } from '../../exchange/offer-download';
import { buildBackupDocument, defaultBackupDocument } from '../../model/backup-document';
import type { AppMethods, StateAccess } from './state-access';
import { BACKUP_FILE_NAME } from '../../constants';

/** The whole-state methods, bound to one state. */
export function wholeStateMethods(state: StateAccess) {
  const { client } = state;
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
    exportJson() {
      const document = buildBackupDocument(state.data());
      offerDownload(new Blob([JSON.stringify(document, null, 2)], { type: 'application/json' }), BACKUP_FILE_NAME);
    },
    async exportXlsx() {
      const document = buildBackupDocument(state.data());
      const rows = state.rows();
      // The workbook code is large and loaded only now. A failure reaches the caller, which
      // shows it: a user who believes a backup was written when none was is worse off than one
      // who is told.
      const { exportXlsxFile } = await import('../../exchange/xlsx-io');
      await exportXlsxFile(document, rows);
    },
  } satisfies Partial<AppMethods>;
}
