// "Projection milestones": the projection at the ages that matter, and the assumptions behind it.
import { formatHomeMoney } from '../../../engine/money-format';
import type { ProjectionRow } from '../../../engine/projection';
import type { PlanDocument } from '../../../model/plan-document';
import { moneyOrDash } from '../plan-text';
import { milestoneMarks, milestoneRows } from './milestones';
import { assumptionsNote } from './summary-text';
import { TableHead } from '../TableHead';

const COLUMNS = ['Year', 'Age', 'Phase', 'Spending', 'Income', 'Withdrawn', 'Total assets'];
const FIRST_NUMBER_COLUMN = 3;

/** The milestone rows, a short year on pale red, then the assumptions note. */
export function MilestonesSection(props: { doc: PlanDocument; rows: readonly ProjectionRow[]; baseYear: number }) {
  const { doc, rows, baseYear } = props;
  return (
    <section class="summary-section">
      <h2>Projection milestones (future dollars)</h2>
      <table class="t">
        <TableHead columns={COLUMNS} firstNumber={FIRST_NUMBER_COLUMN} />
        <tbody>
          {milestoneRows(rows, milestoneMarks(doc, baseYear)).map((row) => (
            <tr key={row.year} class={row.short ? 'short' : undefined}>
              <td>{row.year}</td>
              <td>{row.age}</td>
              <td>{row.phase}</td>
              <td class="num">{moneyOrDash(row.spend)}</td>
              <td class="num">{moneyOrDash(row.income)}</td>
              <td class="num">{moneyOrDash(row.wd)}</td>
              <td class="num">{formatHomeMoney(row.total)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <p class="summary-note">{assumptionsNote(doc, baseYear)}</p>
    </section>
  );
}
