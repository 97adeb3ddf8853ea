// "Year by year": every projection row, the short years and the retirement year marked.
import { Card } from '../../app/widgets';
import { formatHomeMoney } from '../../engine/money-format';
import type { ProjectionRow } from '../../engine/projection';
import { phaseTone, rowTone } from './plan-figures';
import { moneyOrDash } from './plan-text';
import { TableHead } from './TableHead';

const COLUMNS = ['Year', 'Age', 'Phase', 'Spending', 'Income', 'Withdrawn', 'Traditional', 'Roth', 'Taxable', 'Total'];
const FIRST_NUMBER_COLUMN = 3;

/** The projection as a table that scrolls sideways when the window is narrow. */
export function YearByYearCard({ rows, retirementAge }: { rows: readonly ProjectionRow[]; retirementAge: number }) {
  return (
    <Card title="Year by year">
      <div class="table-scroll">
        <table class="t year-table">
          <TableHead columns={COLUMNS} firstNumber={FIRST_NUMBER_COLUMN} />
          <tbody>
            {rows.map((row) => (
              <tr key={row.year} class={rowTone(row, retirementAge)}>
                <td>{row.year}</td>
                <td>{row.age}</td>
                <td class={phaseTone(row.phase)}>{row.phase}</td>
                <td class="num">{moneyOrDash(row.spend)}</td>
                <td class="num">{moneyOrDash(row.income)}</td>
                <td class="num">{moneyOrDash(row.wd)}</td>
                <td class="num">{formatHomeMoney(row.trad)}</td>
                <td class="num">{formatHomeMoney(row.roth)}</td>
                <td class="num">{formatHomeMoney(row.taxable)}</td>
                <td class="num">{formatHomeMoney(row.total)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </Card>
  );
}
