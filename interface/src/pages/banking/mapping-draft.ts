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
} from '../../statements/column-mapping';
import { type CsvDelimiter, sniffCsvLayout } from '../../statements/csv-layout';
import type { MappingProfile } from '../../store/mapping-profiles';
import type { DateOrder, StatementReading } from '../../statements/types';

/** How many of the file's rows the mapping table shows and reads. */
export const PREVIEW_ROWS = 8;

export interface MappingDraft {
  fileName: string;
  /** The whole file, read with the mapping when it is imported. */
  text: string;
  /** The signature the layout is remembered under, of the file read with the mapping's separator and header row. */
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

/** The mapping a file's columns start from: its sniffed layout, roles suggested from its rows. */
export function firstMapping(text: string, fallback: DateOrder): ColumnMapping {
  return suggestMapping(text, sniffCsvLayout(text), fallback);
}

/**
 * The remembered layout a file is read with, and the mapping fitted to the file, or undefined.
 * A file is first known by the signature of its sniffed layout; a layout remembered after the
 * user corrected its separator or header row is found by reading the file that layout's way.
 */
export function rememberedLayoutOf(
  text: string,
  profiles: readonly MappingProfile[],
): { profile: MappingProfile; mapping: ColumnMapping } | undefined {
  const sniffed = sniffCsvLayout(text);
  const signature = layoutSignature(text, sniffed);
  const bySniff = profiles.find((profile) => profile.headerSig === signature);
  if (bySniff) return { profile: bySniff, mapping: mappingForLayout(bySniff.config, sniffed) };
  const byOwnLayout = profiles.find((profile) => layoutSignature(text, profile.config) === profile.headerSig);
  return byOwnLayout && { profile: byOwnLayout, mapping: byOwnLayout.config };
}

/** A draft whose table, entries and signature follow the mapping. */
function withMapping(draft: Omit<MappingDraft, 'table' | 'reading' | 'signature'>, mapping: ColumnMapping): MappingDraft {
  // A changed mapping is no longer the one remembered.
  const { rememberedAs: _, ...unchanged } = draft;
  const table = previewTable(draft.text, mapping, PREVIEW_ROWS);
  // Every column of the table gets a drop-down, so the roles cover them all.
  const roles = Array.from({ length: table.columnCount }, (_, column) => mapping.roles[column] ?? 'ignore');
  const complete = { ...mapping, roles };
  return {
    ...unchanged,
    mapping: complete,
    signature: layoutSignature(draft.text, complete),
    table,
    reading: previewWithMapping(draft.text, complete, PREVIEW_ROWS),
  };
}

/** The draft for a file, starting from `mapping`; `rememberedAs` names the remembered layout it is. */
export function startDraft(fileName: string, text: string, mapping: ColumnMapping, rememberedAs?: string): MappingDraft {
  const name = rememberedAs ?? defaultLayoutName(fileName);
  const draft = withMapping({ fileName, text, mapping, name }, mapping);
  return rememberedAs === undefined ? draft : { ...draft, rememberedAs };
}

/** The header row switched on (the first row shown becomes it) or off (it becomes data). */
function withHeader(draft: MappingDraft, header: boolean): MappingDraft {
  const { mapping } = draft;
  if (header === (mapping.headerLine !== null)) return draft;
  if (!header) return withMapping(draft, { ...mapping, headerLine: null, firstDataLine: mapping.headerLine! });
  const [first, second] = draft.table.rows;
  if (!first) return draft;
  return withMapping(draft, { ...mapping, headerLine: first.line, firstDataLine: second ? second.line : first.line + 1 });
}

export type DraftChange =
  | { kind: 'role'; column: number; role: ColumnRole }
  | { kind: 'date-order'; order: DateOrder }
  | { kind: 'decimal-mark'; mark: DecimalMark }
  /** The separator, when the one sniffed from the file is wrong. */
  | { kind: 'delimiter'; delimiter: CsvDelimiter }
  /** Whether the first row shown names the columns, when the sniffed header row is wrong. */
  | { kind: 'header'; header: boolean }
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
    case 'delimiter':
      return withMapping(draft, { ...draft.mapping, delimiter: change.delimiter });
    case 'header':
      return withHeader(draft, change.header);
    case 'name':
      return { ...draft, name: change.name };
  }
}
