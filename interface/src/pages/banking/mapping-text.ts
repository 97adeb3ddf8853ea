// The wording of the column mapping on the Banking page: the drop-downs' choices, the note above
// the table, the line under the entries as read, and the outcomes of remembering a layout.
import { signedSum } from '../../store/import/rules';
import { COLUMN_ROLE_NAMES, COLUMN_ROLES, type DecimalMark } from '../../statements/column-mapping';
import type { CsvDelimiter } from '../../statements/csv-layout';
import type { DateOrder, StatementReading } from '../../statements/types';
import { entriesWord, formatSignedCents } from './banking-text';
import { DATE_ORDER_TEXT } from './import-text';

type Options<T extends string> = ReadonlyArray<readonly [T, string]>;

export const ROLE_OPTIONS: Options<string> = COLUMN_ROLES.map((role) => [role, COLUMN_ROLE_NAMES[role]]);
export const DATE_ORDER_OPTIONS: Options<DateOrder> = [
  ['dmy', DATE_ORDER_TEXT.dmy],
  ['mdy', DATE_ORDER_TEXT.mdy],
];
export const DELIMITER_OPTIONS: Options<CsvDelimiter> = [
  [',', 'Comma'],
  [';', 'Semicolon'],
  ['\t', 'Tab'],
  ['|', 'Pipe'],
];
/** Whether the first row shown is data or names the columns. */
export const FIRST_ROW_OPTIONS: Options<'data' | 'header'> = [
  ['data', 'Data'],
  ['header', 'Column names'],
];
export const DECIMAL_MARK_OPTIONS: Options<DecimalMark> = [
  ['.', 'Point: 1,234.56'],
  [',', 'Comma: 1.234,56'],
];

export const MAPPING_INCOMPLETE = 'Choose a Date column and an Amount column (or a Debit or Credit column) to import this file.';
export const LAYOUT_NAME_MISSING = 'Give the layout a name to remember it by.';
export const REMEMBER_FAILED = 'Could not remember the layout: ';
export const CHANGE_LAYOUT_FAILED = 'Could not reopen the column mapping: ';

/** The note above the mapping table. */
export function mappingNote(fileName: string): string {
  return `The columns of ${fileName} were not recognised. Choose what each column holds; the entries below show how its first rows are read.`;
}

/** The accessible name of a column's drop-down. */
export function columnCaption(column: number): string {
  return `Column ${column + 1}`;
}

/** "2 entries from the first 3 rows · net +$1,495.50 · 1 row could not be read" */
export function readingSummary(reading: StatementReading, rows: number, currency: string): string {
  const count = reading.entries.length;
  const net = signedSum(reading.entries);
  let text = `${count} ${entriesWord(count)} from the first ${rows} ${rows === 1 ? 'row' : 'rows'} · net ${formatSignedCents(net, currency)}`;
  const issues = reading.issues.length;
  if (issues > 0) text += ` · ${issues} ${issues === 1 ? 'row' : 'rows'} could not be read`;
  return text;
}

/** After "Remember this layout". */
export function layoutRemembered(name: string): string {
  return `Layout remembered as "${name}". The next file laid out like this one is read with it.`;
}

/** The review's line for a file read with a remembered layout. */
export function rememberedLayoutLine(name: string): string {
  return `Read with your remembered layout "${name}".`;
}
