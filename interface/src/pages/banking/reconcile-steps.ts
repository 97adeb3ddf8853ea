// Reconciling an account against a bank statement, without the DOM: the card's state, what
// the typed ending balance means against the cleared balance, and the finishing step with the
// Store calls injected. A reconciliation is recorded only when the statement and the cleared
// entries agree to the cent.
import { checkNumber, failedStatus, SIGNED_MONEY, type Status } from '../../app/widgets';
import { toCents } from '../../model/to-cents';
import type { NewReconciliation } from '../../model/record-inputs';
import type { Reconciliation } from '../../model/records';
import type { StatementBalance as StatedBalance } from '../../statements/types';
import { checkDate } from './date-rule';

export interface ReconcileState {
  open: boolean;
  statementDate: string;
  /** The statement's ending balance as typed. */
  balanceText: string;
  /** The account's latest reconciliation: null when it has none, undefined while it is read. */
  latest: Reconciliation | null | undefined;
  /** How the last finish went, when it failed, or why the reconciliations could not be read. */
  status: Status | null;
  /** The latest reconciliation was recorded just now: its sentence is shown as the confirmation. */
  justFinished: boolean;
  /** A finish is under way: the button stays disabled so it cannot be recorded twice. */
  finishing: boolean;
}

export type ReconcileAction =
  | { type: 'open' }
  | { type: 'prefill'; statementDate: string; balanceText: string }
  | { type: 'cancel' }
  | { type: 'date'; text: string }
  | { type: 'balance'; text: string }
  | { type: 'account-changed' }
  | { type: 'loaded'; latest: Reconciliation | null }
  | { type: 'load-failed'; status: Status }
  | { type: 'finishing' }
  | { type: 'finished'; latest: Reconciliation }
  | { type: 'failed'; status: Status };

/** The card as it first appears: closed, the statement dated today. */
export function initialReconcile(today: string): ReconcileState {
  return { open: false, statementDate: today, balanceText: '', latest: undefined, status: null, finishing: false, justFinished: false };
}

/** The card's next state. */
export function reconcileReducer(state: ReconcileState, action: ReconcileAction): ReconcileState {
  switch (action.type) {
    case 'open':
      return { ...state, open: true, status: null, justFinished: false };
    case 'prefill':
      return { ...state, open: true, status: null, justFinished: false, statementDate: action.statementDate, balanceText: action.balanceText };
    case 'cancel':
      return { ...state, open: false };
    case 'date':
      return { ...state, statementDate: action.text };
    case 'balance':
      return { ...state, balanceText: action.text };
    case 'account-changed':
      // The statement date stays: the user is likely reconciling several accounts to one date.
      return { ...state, open: false, balanceText: '', status: null, latest: undefined, justFinished: false };
    case 'loaded':
      return { ...state, latest: action.latest };
    case 'load-failed':
      return { ...state, status: action.status };
    case 'finishing':
      return { ...state, finishing: true, status: null };
    case 'finished':
      // The card's sentence about the latest reconciliation is the confirmation: said once.
      return { ...state, finishing: false, open: false, latest: action.latest, status: null, justFinished: true };
    case 'failed':
      return { ...state, finishing: false, status: action.status };
  }
}

/** What the typed ending balance says against the cleared balance. */
export type StatementBalance =
  | { kind: 'empty' }
  | { kind: 'invalid'; reason: string }
  | { kind: 'entered'; cents: number; differenceCents: number };

/** Reads the typed ending balance; the difference is the statement minus the cleared balance. */
export function statementBalance(balanceText: string, clearedCents: number): StatementBalance {
  if (balanceText.trim() === '') return { kind: 'empty' };
  const check = checkNumber(balanceText, SIGNED_MONEY);
  if (!check.ok) return { kind: 'invalid', reason: check.reason };
  const cents = toCents(check.value);
  return { kind: 'entered', cents, differenceCents: cents - clearedCents };
}

/** The reconciliation to record, or null while the statement and the register disagree. */
export function reconciliationToRecord(
  accountId: string,
  state: Pick<ReconcileState, 'statementDate' | 'balanceText' | 'finishing'>,
  clearedCents: number,
): NewReconciliation | null {
  if (state.finishing) return null;
  const date = checkDate(state.statementDate);
  const balance = statementBalance(state.balanceText, clearedCents);
  if (!date.ok || balance.kind !== 'entered' || balance.differenceCents !== 0) return null;
  return { accountId, statementDate: date.value, statementBalanceCents: balance.cents };
}

export interface ReconcileSteps {
  addReconciliation(input: NewReconciliation): Promise<unknown>;
  listReconciliations(accountId: string): Promise<Reconciliation[]>;
}

export const SAVE_FAILED_PREFIX = 'The reconciliation was not saved: ';

/** Records the reconciliation and reads back the latest one; the action that ends the finish. */
export async function finishReconciliation(
  input: NewReconciliation,
  steps: ReconcileSteps,
): Promise<ReconcileAction> {
  try {
    await steps.addReconciliation(input);
  } catch (failure) {
    return { type: 'failed', status: failedStatus(SAVE_FAILED_PREFIX, failure) };
  }
  const saved: Reconciliation = { id: '', reconciledAt: new Date().toISOString(), ...input };
  try {
    const [latest = saved] = await steps.listReconciliations(input.accountId);
    return { type: 'finished', latest };
  } catch (failure) {
    // The record is saved; only reading it back failed, so the card shows what was saved.
    console.error('[tallowmere] reading reconciliations back failed:', failure);
    return { type: 'finished', latest: saved };
  }
}

/** The card opened on a statement's closing balance: its date and the balance as typed text. */
export function prefillFromStatement(balance: StatedBalance): ReconcileAction {
  const sign = balance.balanceCents < 0 ? '-' : '';
  const cents = Math.abs(balance.balanceCents);
  return { type: 'prefill', statementDate: balance.date, balanceText: `${sign}${Math.floor(cents / 100)}.${String(cents % 100).padStart(2, '0')}` };
}
