// Reconciling the selected account against a bank statement: the statement's date and ending
// balance, the difference to the cleared balance, and the uncleared entries to mark until the
// two agree.
import { useEffect, useMemo, useReducer, useRef, useState } from 'preact/hooks';
import { useCardFold } from './card-folds';
import { Card, failedStatus, SIGNED_MONEY, StatusLine } from '../../app/widgets';
import { utcToday } from '../../model/utc-today';
import type { BankAccount, BankTransaction } from '../../model/records';
import type { StatementBalance as StatedBalance } from '../../statements/types';
import { AmountField } from './AmountField';
import type { BankingApp } from './banking-app';
import { unclearedEntries } from './banking-figures';
import { formatCents, NEVER_RECONCILED, reconciledText, unclearedEntryText, unclearedPrompt } from './banking-text';
import { DateField } from './DateField';
import { checkDate } from './date-rule';
import {
  finishReconciliation,
  initialReconcile,
  prefillFromStatement,
  reconcileReducer,
  reconciliationToRecord,
  statementBalance,
} from './reconcile-steps';

/** Uncleared entries drawn at first and added by each "Show more"; a register can hold thousands. */
const UNCLEARED_PAGE = 50;

function UnclearedList(props: { entries: BankTransaction[]; currency: string; onMark: (entry: BankTransaction) => void }) {
  const [shown, setShown] = useState(UNCLEARED_PAGE);
  return (
    <div class="uncleared">
      <p class="small muted">{unclearedPrompt(props.entries.length)}</p>
      <div class="uncleared-list">
        {props.entries.slice(0, shown).map((entry) => (
          <button key={entry.id} type="button" class="btn small" onClick={() => props.onMark(entry)}>
            {unclearedEntryText(entry, props.currency)}
          </button>
        ))}
        {props.entries.length > shown && (
          <button type="button" class="btn small show-more" onClick={() => setShown(shown + UNCLEARED_PAGE)}>
            Show more
          </button>
        )}
      </div>
    </div>
  );
}

/** The Reconcile card of the selected account. */
export function ReconcileCard(props: {
  app: Pick<BankingApp, 'addReconciliation' | 'listReconciliations' | 'updateTxn'>;
  account: BankAccount;
  entries: readonly BankTransaction[];
  clearedCents: number;
  currency: string;
  /** A statement's closing balance to reconcile to, set anew each time the user asks. */
  prefill?: StatedBalance | null;
}) {
  const { app, account, currency, clearedCents } = props;
  const [state, dispatch] = useReducer(reconcileReducer, undefined, () => initialReconcile(utcToday()));
  const finishing = useRef(false);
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

  const uncleared = useMemo(() => (state.open ? unclearedEntries(props.entries) : []), [state.open, props.entries]);
  const balance = statementBalance(state.balanceText, clearedCents);
  const balanced = balance.kind === 'entered' && balance.differenceCents === 0;
  const toRecord = reconciliationToRecord(account.id, state, clearedCents);
  const dateCheck = checkDate(state.statementDate);

  const finish = async () => {
    // The ref, unlike the state, already holds when a second click arrives before a redraw.
    if (!toRecord || finishing.current) return;
    finishing.current = true;
    dispatch({ type: 'finishing' });
    const outcome = await finishReconciliation(toRecord, currency, app);
    finishing.current = false;
    // Another account chosen meanwhile has its own card state; this outcome is not about it.
    if (shownAccount.current === toRecord.accountId) dispatch(outcome);
  };

  const opener = !state.open && (
    <button type="button" class="btn small" onClick={() => dispatch({ type: 'open' })}>
      Reconcile…
    </button>
  );
  return (
    <div ref={card}>
    <Card title="Reconcile" aside={(!fold.folded && opener) || undefined} class="reconcile" fold={fold}>
      {state.latest !== undefined && (
        <p class="small muted lead">
          {state.latest ? reconciledText(state.latest.statementDate, state.latest.statementBalanceCents, currency) : NEVER_RECONCILED}
        </p>
      )}
      {state.open && (
        <>
          <div class="row">
            <DateField label="Statement date" value={state.statementDate} onChange={(text) => dispatch({ type: 'date', text })} />
            <AmountField
              label={`Statement ending balance (${currency})`}
              rule={SIGNED_MONEY}
              text={state.balanceText}
              onText={(text) => dispatch({ type: 'balance', text })}
            />
          </div>
          {!dateCheck.ok && <p class="small bad">{dateCheck.reason}</p>}
          <p class="reconcile-figures">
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
          {!balanced && uncleared.length > 0 && (
            <UnclearedList
              key={account.id}
              entries={uncleared}
              currency={currency}
              onMark={(entry) => app.updateTxn(entry.id, account.id, { cleared: true })}
            />
          )}
        </>
      )}
      <StatusLine status={state.status} />
    </Card>
    </div>
  );
}
