// Importing a backup file picked on the Settings page: a workbook or JSON, checked, brought into
// range, confirmed, then handed to the application state. The result is the status to show, or
// null when the user declined and the status stays as it was.
import { failedStatus, okStatus, type Status } from '../../app/widgets';
import { backupCounts, type HouseholdCounts } from '../../model/backup-counts';
import type { BackupDocument } from '../../model/backup-document';
import { readBackupDocument } from '../../model/backup-reading';
import { isUserError, UserError } from '../../model/user-error';
import { clampPlanValues } from './plan-ranges';
import { importedText, replaceQuestion } from './settings-text';

/** What the import needs of a picked file (a browser File has all of these). */
export interface PickedFile {
  name: string;
  text(): Promise<string>;
  arrayBuffer(): Promise<ArrayBuffer>;
}

export interface BackupImportSteps {
  parseWorkbook(bytes: ArrayBuffer): Promise<BackupDocument>;
  /** What the household holds now, for the replace question. */
  currentCounts(): Promise<HouseholdCounts>;
  /** Asks the replace question; replacing everything destroys data, so No must be the default. */
  confirm(question: string): Promise<boolean>;
  importBackup(document: BackupDocument): Promise<void>;
}

export const NOT_A_BACKUP = 'not a Tallowmere/Quillmoor backup';
export const NOT_JSON = 'not a valid JSON file';
export const NOT_A_READABLE_WORKBOOK = 'not a readable Excel workbook';
export const READ_FAILED_PREFIX = 'Could not read that file: ';
export const IMPORT_FAILED_PREFIX = 'The backup was not imported: ';

/** True for names the workbook reader takes (".xlsx" or ".xls", any letter case). */
export function isWorkbookName(name: string): boolean {
  return /\.xlsx?$/i.test(name);
}

async function readWorkbook(file: PickedFile, steps: BackupImportSteps): Promise<unknown> {
  try {
    return await steps.parseWorkbook(await file.arrayBuffer());
  } catch (failure) {
    // The workbook reader's own limits speak for themselves; a library's unzip or XML failure
    // does not, and is kept for the console.
    if (isUserError(failure)) throw failure;
    console.error('[tallowmere] workbook not readable:', failure);
    throw new UserError(NOT_A_READABLE_WORKBOOK, { cause: failure });
  }
}

async function readDocument(file: PickedFile, steps: BackupImportSteps): Promise<unknown> {
  if (isWorkbookName(file.name)) return readWorkbook(file, steps);
  const text = await file.text();
  try {
    return JSON.parse(text) as unknown;
  } catch (failure) {
    throw new UserError(NOT_JSON, { cause: failure });
  }
}

function isBackup(value: unknown): value is BackupDocument {
  return typeof value === 'object' && value !== null && 'profile' in value;
}

/** Reads, checks, brings into range, confirms and imports a backup file; the new status, or null if declined. */
export async function importBackupFile(file: PickedFile, steps: BackupImportSteps): Promise<Status | null> {
  try {
    const read = await readDocument(file, steps);
    if (!isBackup(read)) throw new UserError(NOT_A_BACKUP);
    const { document, adjusted } = clampPlanValues(read);
    // A document the import would refuse is refused before the replace question is asked.
    readBackupDocument(document);
    if (!(await steps.confirm(replaceQuestion(await steps.currentCounts(), backupCounts(document))))) return null;
    try {
      await steps.importBackup(document);
    } catch (failure) {
      // The file was read and checked: what failed is the data's side.
      return failedStatus(IMPORT_FAILED_PREFIX, failure);
    }
    return okStatus(importedText(adjusted));
  } catch (failure) {
    return failedStatus(READ_FAILED_PREFIX, failure);
  }
}
