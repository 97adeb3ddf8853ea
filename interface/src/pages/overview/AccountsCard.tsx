// Every account in its own currency: retirement accounts, the pension and the bank accounts.
import type { AppData } from '../../app/app-data';
import { Card } from '../../app/widgets';
import { accountLines } from './overview-figures';

/** The "Accounts" card. */
export function AccountsCard({ data }: { data: AppData }) {
  return (
    <Card title="Accounts">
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
    </Card>
  );
}
