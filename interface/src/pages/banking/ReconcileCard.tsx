// Reconciling the selected account against a bank statement: the statement's date and ending
// balance, the difference to the cleared balance, and the uncleared entries to tick off until
// the two agree. Enter in the balance finishes, Escape closes the card; a warning shows when
// the cleared entries up to the last statement no longer add up to its balance (a sum the Store
// works out). The list needs the register's entries, so opening the card reads the registers.
import { useEffect, useMemo, useReducer, useRef, useState } from 'preact/hooks';
import { useCardFold } from './card-folds';
import { READING_REGISTERS } from '../../app/use-registers';
import { Card, failedStatus, SIGNED_MONEY, StatusLine } from '../../app/widgets';
import { amountOrZero } from '../../engine/amount';
import { utcToday } from '../../model/utc-today';
import type { BankAccount, BankTransaction } from '../../model/records';
import type { StatementBalance as StatedBalance } from '../../statements/types';
import { AmountField } from './AmountField';
import type { BankingApp } from './banking-app';
import { driftWarning, formatCents, NEVER_RECONCILED, reconciledText } from './banking-text';
import { DateField } from './DateField';
import { checkDate } from './date-rule';
import { clearedThroughQuery, reconcileListEntries, reconciliationDrifted } from './reconcile-figures';
import { ReconcileList } from './ReconcileList';
import {
  finishReconciliation,
  initialReconcile,
  prefillFromStatement,
  reconcileReducer,
  reconciliationToRecord,
  statementBalance,
} from './reconcile-steps';

/** The Reconcile card of the selected account. */
export function ReconcileCard(props: {
  app: Pick<BankingApp, 'addReconciliation' | 'listReconciliations' | 'updateTxn' | 'registerPage' | 'readRegisters'>;
  account: BankAccount;
  /** The account's register where the snapshot holds it. */
  entries: readonly BankTransaction[] | undefined;
  /** Changes whenever the stored register may have changed. */
  version: unknown;
  clearedCents: number;
  currency: string;
  /** A statement's closing balance to reconcile to, set anew each time the user asks. */
  prefill?: StatedBalance | null;
}) {
  const { app, account, currency, clearedCents } = props;
  const [state, dispatch] = useReducer(reconcileReducer, undefined, () => initialReconcile(utcToday()));
  const finishing = useRef(false);
  // Entries ticked off since the card opened stay in the list, so a wrong tick can be undone.
  const [ticked, setTicked] = useState<ReadonlySet<string>>(new Set());
  const opener = useRef<HTMLButtonElement>(null);
  const refocusOpener = useRef(false);
  const shownAccount = useRef(account.id);
  shownAccount.current = account.id;

  useEffect(() => {
    dispatch({ type: 'account-changed' });
    let current = true;
    app.listReconciliations(account.id).then(
      (list) => current && dispatch({ type: 'loaded', latest: list[0] ?? null }),
      (failure) => current && dispatch({ type: 'load-failed', status: failedStatus('Reconciliations could not be read: ', failure) }),
    );
    return () => {
      current = false;
    };
  }, [account.id]);

  const card = useRef<HTMLDivElement>(null);
  const fold = useCardFold('reconcile');
  useEffect(() => {
    if (!props.prefill) return;
    // A statement's balance to reconcile against opens the card even when it was folded.
    if (fold.folded) fold.onToggle();
    dispatch(prefillFromStatement(props.prefill));
    card.current?.scrollIntoView?.({ block: 'nearest' });
  }, [props.prefill]);

  useEffect(() => {
    if (state.open) setTicked(new Set());
    else if (refocusOpener.current) opener.current?.focus();
    refocusOpener.current = false;
  }, [state.open, account.id]);

  const { entries } = props;
  const [readFailure, setReadFailure] = useState<string | null>(null);
  useEffect(() => {
    if (!state.open || entries !== undefined) return;
    setReadFailure(null);
    app.readRegisters().catch((failure: unknown) => setReadFailure(failedStatus('The register could not be read: ', failure).text));
  }, [state.open, entries === undefined]);
  const listed = useMemo(() => (state.open && entries ? reconcileListEntries(entries, ticked) : []), [state.open, entries, ticked]);

  const [clearedThrough, setClearedThrough] = useState<number | null>(null);
  const statementDate = state.latest?.statementDate;
  useEffect(() => {
    setClearedThrough(null);
    if (statementDate === undefined) return;
    let current = true;
    const opening = amountOrZero(account.openingBalanceCents);
    // A sum that cannot be read leaves the warning out; the register card says what failed.
    app.registerPage(account.id, clearedThroughQuery(statementDate)).then(
      (found) => current && setClearedThrough(opening + found.sumCents),
      () => {},
    );
    return () => {
      current = false;
    };
  }, [account.id, account.openingBalanceCents, statementDate, props.version]);
  const drifted = reconciliationDrifted(state.latest, clearedThrough);
  const balance = statementBalance(state.balanceText, clearedCents);
  const balanced = balance.kind === 'entered' && balance.differenceCents === 0;
  const toRecord = reconciliationToRecord(account.id, state, clearedCents);
  const dateCheck = checkDate(state.statementDate);

  const finish = async () => {
    // The ref, unlike the state, already holds when a second click arrives before a redraw.
    if (!toRecord || finishing.current) return;
    finishing.current = true;
    dispatch({ type: 'finishing' });
    const outcome = await finishReconciliation(toRecord, app);
    finishing.current = false;
    // Another account chosen meanwhile has its own card state; this outcome is not about it.
    if (shownAccount.current === toRecord.accountId) dispatch(outcome);
  };

  const tick = (entry: BankTransaction, cleared: boolean) => {
    if (cleared) setTicked((ids) => new Set(ids).add(entry.id));
    app.updateTxn(entry.id, account.id, { cleared });
  };
  const close = (event: KeyboardEvent) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    refocusOpener.current = true;
    dispatch({ type: 'cancel' });
  };

  const openButton = !state.open && (
    <button type="button" class="btn small" ref={opener} onClick={() => dispatch({ type: 'open' })}>
      Reconcile…
    </button>
  );
  return (
    <div ref={card}>
    <Card title="Reconcile" aside={(!fold.folded && openButton) || undefined} class="reconcile" fold={fold}>
      {state.latest !== undefined && (
        <p class={state.justFinished ? 'small good lead' : 'small muted lead'} role={state.justFinished ? 'status' : undefined}>
          {state.latest ? reconciledText(state.latest.statementDate, state.latest.statementBalanceCents, currency) : NEVER_RECONCILED}
        </p>
      )}
      {drifted && state.latest && <p class="small warn drift">{driftWarning(state.latest.statementDate)}</p>}
      {state.open && (
        <div class="reconcile-open" onKeyDown={close}>
          <div class="row">
            <DateField label="Statement date" value={state.statementDate} onChange={(text) => dispatch({ type: 'date', text })} />
            <AmountField
              label={`Statement ending balance (${currency})`}
              rule={SIGNED_MONEY}
              text={state.balanceText}
              onText={(text) => dispatch({ type: 'balance', text })}
              onEnter={finish}
            />
          </div>
          {!dateCheck.ok && <p class="small bad">{dateCheck.reason}</p>}
          {entries === undefined && <p class="small muted">{readFailure ?? READING_REGISTERS}</p>}
          {listed.length > 0 && (
            <ReconcileList
              key={account.id}
              entries={listed}
              currency={currency}
              onTick={tick}
            />
          )}
          <p class="reconcile-figures" aria-live="polite">
            Cleared balance: <strong>{formatCents(clearedCents, currency)}</strong>
            {balance.kind === 'entered' && (
              <>
                {' · difference: '}
                {balanced ? (
                  <strong class="good">Balanced ✓</strong>
                ) : (
                  <strong class="bad">{formatCents(balance.differenceCents, currency)}</strong>
                )}
              </>
            )}
          </p>
          <div class="actions">
            <button type="button" class="btn primary" disabled={!toRecord} onClick={finish}>
              Finish reconciliation
            </button>
            <button type="button" class="btn" onClick={() => dispatch({ type: 'cancel' })}>
              Cancel
            </button>
          </div>
        </div>
      )}
      <StatusLine status={state.status} />
    </Card>
    </div>
  );
}
