// The accounts list and the goals with their progress, side by side.
import { goalProgress } from '../../engine/goal-progress';
import { formatHomeMoney, formatMoney, formatMoneyExact } from '../../engine/money-format';
import { registerBalance } from '../../engine/net-worth';
import type { AppData } from '../../app/app-data';

interface AccountLine {
  key: string;
  label: string;
  sub: string;
  value: string;
}

/** The rows of the accounts card, each in its own currency, unconverted. */
export function accountLines(data: AppData): AccountLine[] {
  const home = data.doc.currency;
  const lines: AccountLine[] = [];
  for (const a of data.customs) {
    if (!(a.balance > 0 || a.contribution > 0)) continue;
    lines.push({ key: `c-${a.id}`, label: a.label, sub: a.kind, value: formatMoney(a.currency || home, a.balance) });
  }
  const pension = data.doc.accounts.pension;
  if (pension.monthlyBenefit > 0) {
    lines.push({
      key: 'pension',
      label: pension.label || 'Pension',
      sub: `from age ${pension.startAge}`,
      value: `${formatMoney(pension.currency || home, pension.monthlyBenefit)}/mo`,
    });
  }
  for (const b of data.bankAccounts) {
    lines.push({
      key: `b-${b.id}`,
      label: b.name,
      sub: b.type.toLowerCase(),
      value: formatMoneyExact(b.currency || home, registerBalance(data, b)),
    });
  }
  return lines;
}

/** The "Accounts" and "Goals" cards. */
export function HoldingsCards({ data }: { data: AppData }) {
  return (
    <div class="grid2">
      <section class="card">
        <h2>Accounts</h2>
        <table class="t">
          <tbody>
            {accountLines(data).map((line) => (
              <tr key={line.key}>
                <td>
                  {line.label} <span class="small muted">· {line.sub}</span>
                </td>
                <td class="num">{line.value}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </section>
      <section class="card">
        <h2>Goals</h2>
        {data.goals.length === 0 ? (
          <p class="small muted">No goals yet — add some on the Goals tab.</p>
        ) : (
          data.goals.map((goal, i) => (
            <div key={goal.id} class="goal">
              <div class="spread small">
                <span>{goal.label}</span>
                <span class="muted">
                  {formatHomeMoney(goal.currentCents / 100)} / {formatHomeMoney(goal.targetCents / 100)}
                </span>
              </div>
              <div class="bar">
                <span
                  style={{
                    width: `${goalProgress(goal.currentCents, goal.targetCents)}%`,
                    background: i % 2 === 0 ? 'var(--good)' : 'var(--bad)',
                  }}
                />
              </div>
            </div>
          ))
        )}
      </section>
    </div>
  );
}
