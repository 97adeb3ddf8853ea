// The workbook backup, loaded only when first needed: the spreadsheet libraries are the
// largest part of the interface and most sessions never touch a workbook.
import { WORKBOOK_FILE_NAME } from '../constants';
import type { BackupDocument } from '../model/backup-document';
import { offerDownload } from './offer-download';
import { readWorkbook, writeWorkbook } from './workbook';
import { workbookToBackup } from './workbook-read';
import { backupToWorkbook, type ProjectionFigures } from './workbook-write';

export { backupToWorkbook, workbookToBackup };
export type { ProjectionFigures };

const XLSX_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** The workbook as XLSX bytes. */
export async function workbookBytes(
  document: BackupDocument,
  projection: readonly ProjectionFigures[],
): Promise<Blob> {
  const blob = await writeWorkbook(backupToWorkbook(document, projection));
  return blob.type === XLSX_TYPE ? blob : new Blob([blob], { type: XLSX_TYPE });
}

/** Writes the workbook and offers it as the download "Tallowmere_Data.xlsx"; rejects on failure. */
export async function exportXlsxFile(document: BackupDocument, projection: readonly ProjectionFigures[]): Promise<void> {
  offerDownload(await workbookBytes(document, projection), WORKBOOK_FILE_NAME);
}

/** Reads a workbook file's bytes into a backup document. */
export async function parseXlsxBackup(bytes: ArrayBuffer): Promise<BackupDocument> {
  return workbookToBackup(await readWorkbook(bytes));
}
