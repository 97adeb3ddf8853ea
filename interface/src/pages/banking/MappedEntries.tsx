// The entries the first rows of a file yield under the mapping being chosen, and its rows that
// could not be read, redrawn at every change of the mapping.
import { shortDate } from '../../engine/date-format';
import type { MappingDraft } from './mapping-draft';
import { formatEntryAmount } from './banking-text';
import { readingSummary } from './mapping-text';

/** The table of entries as read, under its one-line summary. */
export function MappedEntries({ draft, currency }: { draft: MappingDraft; currency: string }) {
  const { entries, issues } = draft.reading;
  return (
    <>
      <p class="muted import-summary mapping-summary">{readingSummary(draft.reading, draft.table.rows.length, currency)}</p>
      <table class="t mapping-entries">
        <thead>
          <tr>
            <th>Date</th>
            <th>Description</th>
            <th>Memo</th>
            <th class="num">Amount</th>
          </tr>
        </thead>
        <tbody>
          {entries.map((entry) => (
            <tr key={entry.importId}>
              <td>{shortDate(entry.date)}</td>
              <td>{entry.descr}</td>
              <td>{entry.memo}</td>
              <td class="num">{formatEntryAmount(entry.type, entry.amountCents, currency)}</td>
            </tr>
          ))}
          {issues.map((issue) => (
            <tr key={issue.detail} class="mapping-issue">
              <td colSpan={4}>{issue.detail}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </>
  );
}
