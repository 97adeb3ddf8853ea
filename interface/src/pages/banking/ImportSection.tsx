// The statement import part of the Banking page: the import card (or the review card while a
// batch is under review, or the column mapping of a CSV whose header was not recognised), the rollback card while a rollback choice is open, and the account's
// import history. What it holds lives for the page visit and for one account.
import { useEffect, useMemo, useRef, useState } from 'preact/hooks';
import { utcToday } from '../../model/utc-today';
import { confirmAction } from '../../app/widgets';
import type { BankAccount } from '../../model/records';
import type { StatementBalance } from '../../statements/types';
import type { BankingApp } from './banking-app';
import { accountCurrency } from './banking-text';
import { ColumnMappingCard } from './ColumnMappingCard';
import { ImportCard } from './ImportCard';
import { ImportFlow, type ImportApp } from './import-flow';
import { INITIAL_IMPORT_STATE } from './import-state';
import { shownStatus } from './import-text';
import { ImportHistoryCard } from './ImportHistoryCard';
import { earliestDate, householdTransfers } from './review-figures';
import { reconcileOfferText } from './review-text';
import { ReviewCard } from './ReviewCard';
import { RollbackCard } from './RollbackCard';
import type { RowContext } from './StagedRowsTable';
import './import.css';

/** What the import uses of the `app` object: its methods and the snapshot's plan currency. */
export type ImportSectionApp = ImportApp & Pick<BankingApp, 'data' | 'verifyImportLog' | 'readRegisters' | 'prepareStatementImport'>;

interface SectionProps {
  app: ImportSectionApp;
  account: BankAccount;
  /** Opens the Reconcile card with the statement's closing balance filled in. */
  onReconcile: (balance: StatementBalance) => void;
}

/**
 * The import cards of the selected account; choosing another account starts them afresh. Shown,
 * they get the import ready for the first file.
 */
export function ImportSection({ app, account, onReconcile }: SectionProps) {
  const { prepareStatementImport } = app;
  useEffect(() => {
    // Getting ready only saves the first file some waiting: a failure changes nothing, so it is logged.
    prepareStatementImport().catch((failure: unknown) => console.error('[tallowmere] getting the statement import ready failed:', failure));
  }, [prepareStatementImport]);
  return <AccountImport key={account.id} app={app} account={account} onReconcile={onReconcile} />;
}

/**
 * What the review needs to mark rows: dates that look wrong, transfers between accounts. They are
 * worked out from the registers, read when a review starts.
 */
function useRowContext(app: ImportSectionApp, account: BankAccount, currency: string, reviewing: boolean): RowContext {
  const { txns, bankAccounts } = app.data;
  const { readRegisters } = app;
  useEffect(() => {
    // Without the registers the review only lacks these marks, so a failed read is logged.
    if (reviewing) readRegisters().catch((failure: unknown) => console.error('[tallowmere] reading the registers failed:', failure));
  }, [reviewing, readRegisters]);
  const transfers = useMemo(() => householdTransfers(txns), [txns]);
  const accountNames = useMemo(() => new Map(bankAccounts.map((a) => [a.id, a.name])), [bankAccounts]);
  const earliestEntry = useMemo(() => earliestDate(txns[account.id] ?? []), [txns, account.id]);
  return { currency, today: utcToday(), earliestEntry, accountId: account.id, transfers, accountNames };
}

function AccountImport({ app, account, onReconcile }: SectionProps) {
  // The app object and the account record are replaced at every change of the snapshot; the
  // flow reads whichever is current when a step needs it.
  const latest = useRef({ app, account });
  latest.current = { app, account };
  const [state, setState] = useState(INITIAL_IMPORT_STATE);
  const flow = useMemo(
    () =>
      new ImportFlow(
        {
          app: () => latest.current.app,
          account: () => latest.current.account,
          currency: () => accountCurrency(latest.current.account, latest.current.app.data.doc.currency),
          confirm: confirmAction,
        },
        setState,
      ),
    [],
  );
  useEffect(() => {
    void flow.loadHistory();
    return () => flow.dispose();
  }, [flow]);

  const currency = accountCurrency(account, app.data.doc.currency);
  const rowContext = useRowContext(app, account, currency, state.review !== null);
  const busy = state.work !== null;
  const offer = state.reconcileOffer;
  const reconcile = offer && {
    text: reconcileOfferText(offer, currency),
    take: () => {
      flow.dismissReconcileOffer();
      onReconcile(offer);
    },
  };
  const status = shownStatus(state.work, state.status);
  return (
    <>
      {state.mapping ? (
        <ColumnMappingCard
          draft={state.mapping}
          currency={currency}
          status={status}
          busy={busy}
          onChange={(change) => flow.editMapping(change)}
          onImport={() => void flow.importMapped()}
          onRemember={() => void flow.rememberLayout()}
          onCancel={() => flow.cancelMapping()}
        />
      ) : state.review ? (
        <ReviewCard
          review={state.review}
          rows={state.rows}
          rowContext={rowContext}
          issues={state.issues}
          memoFromStatement={state.memoFromStatement}
          status={status}
          tip={state.tip}
          busy={busy}
          onAcknowledgeAll={(issueType) => void flow.acknowledgeAll(issueType)}
          onDecide={(row, decision) => void flow.decide(row, decision)}
          onPage={(offset) => void flow.turnPage(offset)}
          onMemoFromStatement={(on) => flow.setMemoFromStatement(on)}
          onCommit={() => void flow.commit()}
          onDiscard={() => void flow.discard()}
          onChangeLayout={() => void flow.changeLayout()}
        />
      ) : (
        <ImportCard status={status} tip={state.tip} busy={busy} reconcile={reconcile} onFiles={(files) => void flow.stage(files)} />
      )}
      {state.rollback && (
        <RollbackCard
          choice={state.rollback}
          currency={currency}
          busy={busy}
          onChoose={(mode) => void flow.chooseRollback(mode)}
          onCancel={() => flow.cancelRollback()}
        />
      )}
      {state.history.length > 0 && (
        <ImportHistoryCard
          history={state.history}
          reviewingId={state.review?.batchId ?? null}
          busy={busy}
          onReview={(batch) => void flow.openReview(batch)}
          onRollBack={(batch) => void flow.rollBack(batch)}
          verifyLog={app.verifyImportLog}
        />
      )}
    </>
  );
}
