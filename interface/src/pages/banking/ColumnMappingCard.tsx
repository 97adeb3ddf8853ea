// The review card of a CSV whose header was not recognised: its first rows under a drop-down per
// column, the separator, whether the first row names the columns, the date order and decimal mark, the entries as they would be read, and the ways on —
// import with this mapping, remember the layout, or leave.
import { Card, Note, SelectField, StatusLine, TextField, type Status } from '../../app/widgets';
import { type ColumnRole, type DecimalMark, mappingIsComplete } from '../../statements/column-mapping';
import type { CsvDelimiter } from '../../statements/csv-layout';
import type { DateOrder } from '../../statements/types';
import type { DraftChange, MappingDraft } from './mapping-draft';
import { MappedEntries } from './MappedEntries';
import {
  columnCaption,
  DATE_ORDER_OPTIONS,
  DECIMAL_MARK_OPTIONS,
  DELIMITER_OPTIONS,
  FIRST_ROW_OPTIONS,
  MAPPING_INCOMPLETE,
  mappingNote,
  ROLE_OPTIONS,
} from './mapping-text';

/** "Review import" while the columns of a file are being chosen. */
export function ColumnMappingCard(props: {
  draft: MappingDraft;
  currency: string;
  status: Status | null;
  busy: boolean;
  onChange: (change: DraftChange) => void;
  onImport: () => void;
  onRemember: () => void;
  onCancel: () => void;
}) {
  const { draft, onChange } = props;
  const columns = Array.from({ length: draft.table.columnCount }, (_, column) => column);
  const complete = mappingIsComplete(draft.mapping);
  return (
    <Card title="Review import" class="import-review import-mapping">
      <Note>{mappingNote(draft.fileName)}</Note>
      <div class="mapping-scroll">
        <table class="t mapping-table">
          <thead>
            <tr>
              {columns.map((column) => (
                <th key={column}>
                  <SelectField
                    label={columnCaption(column)}
                    hideCaption
                    value={draft.mapping.roles[column] ?? 'ignore'}
                    options={ROLE_OPTIONS}
                    onChange={(role) => onChange({ kind: 'role', column, role: role as ColumnRole })}
                  />
                </th>
              ))}
            </tr>
            {draft.table.header && (
              <tr class="mapping-header">
                {columns.map((column) => (
                  <th key={column}>{draft.table.header![column] ?? ''}</th>
                ))}
              </tr>
            )}
          </thead>
          <tbody>
            {draft.table.rows.map((row) => (
              <tr key={row.line}>
                {columns.map((column) => (
                  <td key={column}>{row.fields[column] ?? ''}</td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <div class="row">
        <SelectField
          label="Separator"
          value={draft.mapping.delimiter}
          options={DELIMITER_OPTIONS}
          onChange={(delimiter) => onChange({ kind: 'delimiter', delimiter: delimiter as CsvDelimiter })}
        />
        <SelectField
          label="First row"
          value={draft.mapping.headerLine === null ? 'data' : 'header'}
          options={FIRST_ROW_OPTIONS}
          onChange={(first) => onChange({ kind: 'header', header: first === 'header' })}
        />
        <SelectField
          label="Dates"
          value={draft.mapping.dateOrder}
          options={DATE_ORDER_OPTIONS}
          onChange={(order) => onChange({ kind: 'date-order', order: order as DateOrder })}
        />
        <SelectField
          label="Decimal mark"
          value={draft.mapping.decimalMark}
          options={DECIMAL_MARK_OPTIONS}
          onChange={(mark) => onChange({ kind: 'decimal-mark', mark: mark as DecimalMark })}
        />
      </div>
      {complete ? <MappedEntries draft={draft} currency={props.currency} /> : <Note>{MAPPING_INCOMPLETE}</Note>}
      <div class="row import-actions">
        <button type="button" class="btn primary fix" disabled={!complete || props.busy} onClick={props.onImport}>
          Import with this mapping
        </button>
        <button type="button" class="btn fix" disabled={props.busy} onClick={props.onCancel}>
          Cancel
        </button>
      </div>
      <div class="row import-actions">
        <TextField label="Layout name" value={draft.name} onChange={(name) => onChange({ kind: 'name', name })} />
        <button type="button" class="btn fix" disabled={!complete || props.busy} onClick={props.onRemember}>
          Remember this layout
        </button>
      </div>
      <StatusLine status={props.status} />
    </Card>
  );
}
