// The Banking tab: the bank register with its accounts, balances, reconciliation, recurring
// entries, statement import and the entries themselves. The register comes right after the
// balances, in a box of its own height, so it is in reach on a small window; the cards used now
// and then follow it and fold to their heading line, as the user leaves them.
import { useMemo, useState } from 'preact/hooks';
import type { StatementBalance } from '../../statements/types';
import { AccountCard } from './AccountCard';
import { AccountChips } from './AccountChips';
import { AddEntryCard } from './AddEntryCard';
import { BalanceTiles } from './BalanceTiles';
import { ImportSection } from './ImportSection';
import type { BankingApp } from './banking-app';
import { registerFigures } from './banking-figures';
import { accountCurrency } from './banking-text';
import { ReconcileCard } from './ReconcileCard';
import { RecurringCard } from './RecurringCard';
import { RegisterCard } from './register/RegisterCard';
import { UndoBar } from './UndoBar';
import './banking.css';

/** The Banking page; the selected account is the one at the chosen index, or the last one. */
export function BankingPage({ app }: { app: BankingApp }) {
  const [index, setIndex] = useState(0);
  // A new object each time the import offers its closing balance, so asking twice opens it twice.
  const [reconcileTo, setReconcileTo] = useState<StatementBalance | null>(null);
  const { bankAccounts: accounts, txns, doc } = app.data;
  const account = accounts.length === 0 ? undefined : accounts[Math.min(index, accounts.length - 1)];
  const figures = account && registerFigures(app.data, account);
  const currency = accountCurrency(account, doc.currency);
  // The register card asks the Store again when a write to it lands, or the data is read afresh.
  const revision = account && app.data.registerRevisions?.[account.id];
  const totals = account && app.data.registerTotals?.[account.id];
  const version = useMemo(() => ({}), [account?.id, revision, totals]);
  const addAccount = () => {
    setIndex(accounts.length);
    app.addBank();
  };
  return (
    <section class="banking">
      <AccountChips
        accounts={accounts}
        registers={app.data}
        planCurrency={doc.currency}
        selected={Math.min(index, accounts.length - 1)}
        onSelect={(at) => {
          setIndex(at);
          setReconcileTo(null);
        }}
        onAdd={addAccount}
      />
      {account && figures && (
        <>
          <AccountCard key={account.id} app={app} account={account} planCurrency={doc.currency} onDeleted={() => setIndex(0)} />
          <BalanceTiles figures={figures} currency={currency} />
          <AddEntryCard app={app} account={account} />
          <RegisterCard key={account.id} app={app} account={account} version={version} currency={currency} />
          <ReconcileCard
            app={app}
            account={account}
            entries={txns[account.id]}
            version={version}
            clearedCents={figures.clearedCents}
            currency={currency}
            prefill={reconcileTo}
          />
          <RecurringCard app={app} account={account} currency={currency} />
          <ImportSection app={app} account={account} onReconcile={(balance) => setReconcileTo({ ...balance })} />
          <UndoBar app={app} />
        </>
      )}
    </section>
  );
}
