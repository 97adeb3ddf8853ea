// "Accounts": every holding in its own currency and in the home currency, with the net worth.
import { formatHomeMoney } from '../../../engine/money-format';
import type { PlanSnapshot } from '../../../model/plan-document';
import { accountLines } from './summary-figures';
import { rateNote } from './summary-text';

/** The accounts table, its total and the note on the exchange rates behind it. */
export function AccountsSection({ snapshot, netWorth }: { snapshot: PlanSnapshot; netWorth: number }) {
  const home = snapshot.doc.currency;
  const note = rateNote(snapshot);
  return (
    <section class="summary-section">
      <h2>Accounts (today's values)</h2>
      <table class="t">
        <thead>
          <tr>
            <th>Account</th>
            <th>Type</th>
            <th class="num">Balance (native)</th>
            <th class="num">In {home}</th>
          </tr>
        </thead>
        <tbody>
          {accountLines(snapshot).map((line, i) => (
            <tr key={i}>
              <td>{line.label}</td>
              <td>{line.type}</td>
              <td class="num">{line.native}</td>
              <td class="num">{line.home}</td>
            </tr>
          ))}
          <tr class="summary-total">
            <td colSpan={3}>Total ({home})</td>
            <td class="num">{formatHomeMoney(netWorth)}</td>
          </tr>
        </tbody>
      </table>
      {note !== undefined && <p class="summary-note">{note}</p>}
    </section>
  );
}
