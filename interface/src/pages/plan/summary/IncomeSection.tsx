// "Guaranteed income": Social Security, the partner's, the pension and other income.
import type { PlanDocument } from '../../../model/plan-document';
import { incomeLines } from './summary-figures';

/** A two-column table: what the income is, and how much from when. */
export function IncomeSection({ doc }: { doc: PlanDocument }) {
  return (
    <section class="summary-section">
      <h2>Guaranteed income</h2>
      <table class="t">
        <tbody>
          {incomeLines(doc).map(([caption, amount]) => (
            <tr key={caption}>
              <td>{caption}</td>
              <td class="num">{amount}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}
