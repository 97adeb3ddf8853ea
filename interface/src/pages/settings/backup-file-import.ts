// Importing a backup file picked on the Settings page: a workbook or JSON, checked, confirmed,
// then handed to the application state. The result is the status line to show, or null when
// the user declined and the status stays as it was.
import type { BackupDocument } from '../../model/backup-document';

/** What the import needs of a picked file (a browser File has all of these). */
export interface PickedFile {
  name: string;
  text(): Promise<string>;
  arrayBuffer(): Promise<ArrayBuffer>;
}

export interface BackupImportSteps {
  parseWorkbook(bytes: ArrayBuffer): Promise<BackupDocument>;
  confirm(question: string): Promise<boolean>;
  importBackup(document: BackupDocument): Promise<void>;
}

export const NOT_A_BACKUP = 'not a Tallowmere/Quillmoor backup';
export const REPLACE_QUESTION = 'Replace everything in Tallowmere with this backup?';
export const IMPORTED_STATUS = 'Imported successfully.';
export const READ_FAILED_PREFIX = 'Could not read that file: ';

/** True for names the workbook reader takes (".xlsx" or ".xls", any letter case). */
export function isWorkbookName(name: string): boolean {
  return /\.xlsx?$/i.test(name);
}

async function readDocument(file: PickedFile, steps: BackupImportSteps): Promise<unknown> {
  if (isWorkbookName(file.name)) return steps.parseWorkbook(await file.arrayBuffer());
  return JSON.parse(await file.text()) as unknown;
}

function isBackup(value: unknown): value is BackupDocument {
  return typeof value === 'object' && value !== null && 'profile' in value;
}

/** Reads, checks, confirms and imports a backup file; returns the new status, or null if declined. */
export async function importBackupFile(file: PickedFile, steps: BackupImportSteps): Promise<string | null> {
  try {
    const document = await readDocument(file, steps);
    if (!isBackup(document)) throw new Error(NOT_A_BACKUP);
    if (!(await steps.confirm(REPLACE_QUESTION))) return null;
    await steps.importBackup(document);
    return IMPORTED_STATUS;
  } catch (failure) {
    return READ_FAILED_PREFIX + (failure instanceof Error ? failure.message : String(failure));
  }
}
