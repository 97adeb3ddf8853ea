// The column mapping a user is choosing for a CSV whose header was not recognised: the file's
// first rows, the mapping so far, the entries those rows yield under it, and the name to
// remember the layout by. Every change gives a new draft with the entries read again.
import {
  type ColumnMapping,
  type ColumnRole,
  type DecimalMark,
  layoutSignature,
  mappingForLayout,
  type PreviewTable,
  previewTable,
  previewWithMapping,
  suggestMapping,
} from '../../store/statements/column-mapping';
import { sniffCsvLayout } from '../../store/statements/csv-layout';
import type { DateOrder, StatementReading } from '../../store/statements/types';

/** How many of the file's rows the mapping table shows and reads. */
export const PREVIEW_ROWS = 8;

export interface MappingDraft {
  fileName: string;
  /** The whole file, read with the mapping when it is imported. */
  text: string;
  /** The signature the layout is remembered under. */
  signature: string;
  mapping: ColumnMapping;
  table: PreviewTable;
  /** The table's rows read with the mapping. */
  reading: StatementReading;
  /** The name the layout would be remembered by. */
  name: string;
  /** The name the mapping as it stands was remembered by in this visit. */
  rememberedAs?: string;
}

/** A file's layout and signature, as sniffed from its text. */
export interface FileLayout {
  mapping: ColumnMapping;
  signature: string;
}

/**
 * True when the file's rows have a column for a date and one for an amount at least: a text of
 * one column is not a table, and keeps the reader's own refusal.
 */
export function mappable(text: string): boolean {
  return previewTable(text, sniffCsvLayout(text), PREVIEW_ROWS).columnCount >= 2;
}

/** The name offered for a new layout: the file's name without its extension. */
export function defaultLayoutName(fileName: string): string {
  return fileName.replace(/\.[^.]*$/, '') || fileName;
}

/**
 * The file's layout with a first mapping: the remembered one when given (fitted to this file's
 * own preamble), else one suggested from the rows with `fallback` for undecided dates.
 */
export function fileLayout(text: string, fallback: DateOrder, remembered?: ColumnMapping): FileLayout {
  const layout = sniffCsvLayout(text);
  const mapping = remembered ? mappingForLayout(remembered, layout) : suggestMapping(text, layout, fallback);
  return { mapping, signature: layoutSignature(text, layout) };
}

/** A draft whose table and entries follow the mapping. */
function withMapping(draft: Omit<MappingDraft, 'table' | 'reading'>, mapping: ColumnMapping): MappingDraft {
  // A changed mapping is no longer the one remembered.
  const { rememberedAs: _, ...unchanged } = draft;
  const table = previewTable(draft.text, mapping, PREVIEW_ROWS);
  // Every column of the table gets a drop-down, so the roles cover them all.
  const roles = Array.from({ length: table.columnCount }, (_, column) => mapping.roles[column] ?? 'ignore');
  const complete = { ...mapping, roles };
  return { ...unchanged, mapping: complete, table, reading: previewWithMapping(draft.text, complete, PREVIEW_ROWS) };
}

/** The draft for a file, starting from its layout's mapping; `rememberedAs` names the remembered layout it is. */
export function startDraft(fileName: string, text: string, layout: FileLayout, rememberedAs?: string): MappingDraft {
  const name = rememberedAs ?? defaultLayoutName(fileName);
  const draft = withMapping({ fileName, text, signature: layout.signature, mapping: layout.mapping, name }, layout.mapping);
  return rememberedAs === undefined ? draft : { ...draft, rememberedAs };
}

export type DraftChange =
  | { kind: 'role'; column: number; role: ColumnRole }
  | { kind: 'date-order'; order: DateOrder }
  | { kind: 'decimal-mark'; mark: DecimalMark }
  | { kind: 'name'; name: string };

/**
 * The draft after one change. A role other than "Ignore" belongs to one column at a time: giving
 * it to a column takes it from the column that had it.
 */
export function changeDraft(draft: MappingDraft, change: DraftChange): MappingDraft {
  switch (change.kind) {
    case 'role': {
      const roles = draft.mapping.roles.map((role, column) => {
        if (column === change.column) return change.role;
        return change.role !== 'ignore' && role === change.role ? 'ignore' : role;
      });
      return withMapping(draft, { ...draft.mapping, roles });
    }
    case 'date-order':
      return withMapping(draft, { ...draft.mapping, dateOrder: change.order });
    case 'decimal-mark':
      return withMapping(draft, { ...draft.mapping, decimalMark: change.mark });
    case 'name':
      return { ...draft, name: change.name };
  }
}
