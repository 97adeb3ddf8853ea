// The retirement and investment accounts, each renameable and removable.
import { Card, Note } from '../../app/widgets';
import { AccountRow } from './AccountRow';
import type { RetirementApp } from './retirement-app';
import { newRetirementAccount } from './retirement-figures';

/** The "Retirement & investment accounts" card. */
export function AccountsCard({ app }: { app: RetirementApp }) {
  return (
    <Card title="Retirement & investment accounts">
      <Note class="muted lead">
        Name them the way you think of them — every account here is renameable and removable. Employer match applies to
        Traditional accounts (match money is pre-tax by law, so that's where it lands).
      </Note>
      <div class="account-rows">
        {app.data.customs.map((account) => (
          <AccountRow key={account.id} app={app} account={account} />
        ))}
      </div>
      <button type="button" class="btn add-account" onClick={() => app.upsertCustom(newRetirementAccount(crypto.randomUUID()))}>
        + Add account
      </button>
    </Card>
  );
}
