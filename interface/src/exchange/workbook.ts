// A workbook as plain data (sheets of rows of cell values) and its XLSX bytes. The spreadsheet
// libraries stay behind these two functions, so the sheet logic can be tested without them.
import readXlsxFile from 'read-excel-file/universal';
import writeXlsxFile from 'write-excel-file/universal';
import { UserError } from '../model/user-error';
import { checkWorkbookArchive } from './archive-limits';

/** One cell: a number, text, boolean or date cell, or null for a blank one. */
export type Cell = string | number | boolean | Date | null;

export interface WorkbookSheet {
  name: string;
  rows: Cell[][];
}

/** The sheets in workbook order. */
export type Workbook = WorkbookSheet[];

/** The longest text an XLSX cell holds; spreadsheet programs refuse or cut longer ones. */
export const CELL_TEXT_LIMIT = 32_767;

/** Writes the workbook as XLSX bytes. */
export async function writeWorkbook(workbook: Workbook): Promise<Blob> {
  for (const sheet of workbook) checkCellTexts(sheet);
  return writeXlsxFile(
    workbook.map((sheet) => ({ sheet: sheet.name, data: sheet.rows })),
  ).toBlob();
}

/** Reads XLSX bytes into a workbook; texts keep their spaces. Oversized archives are refused unread. */
export async function readWorkbook(bytes: ArrayBuffer): Promise<Workbook> {
  checkWorkbookArchive(bytes);
  const sheets = await readXlsxFile(bytes, { trim: false });
  // The reader's declared date type is the Date constructor; the values are Date objects.
  return sheets.map((sheet) => ({ name: sheet.sheet, rows: sheet.data as Cell[][] }));
}

// The writer would produce a file that spreadsheet programs reject or cut, so a long text is
// refused here, before any bytes exist, with a message naming the place.
function checkCellTexts(sheet: WorkbookSheet): void {
  sheet.rows.forEach((row, rowIndex) => {
    row.forEach((cell, columnIndex) => {
      if (typeof cell === 'string' && cell.length > CELL_TEXT_LIMIT) {
        throw new UserError(
          `the text in sheet ${sheet.name}, row ${rowIndex + 1}, column ${columnIndex + 1} is longer ` +
            `than the ${CELL_TEXT_LIMIT.toLocaleString('en-US')} characters a workbook cell can hold`,
        );
      }
    });
  });
}
