import { describe, expect, it, vi } from 'vitest';
import type { Reconciliation } from '../../model/records';
import {
  finishReconciliation,
  initialReconcile,
  reconcileReducer,
  reconciliationToRecord,
  SAVE_FAILED_PREFIX,
  statementBalance,
  type ReconcileState,
} from './reconcile-steps';

const open = (patch: Partial<ReconcileState>): ReconcileState => ({ ...initialReconcile('2026-07-31'), open: true, ...patch });

describe('the statement ending balance against the cleared balance', () => {
  it.each([
    ['', 1000, { kind: 'empty' }],
    ['   ', 1000, { kind: 'empty' }],
    ['10', 1000, { kind: 'entered', cents: 1000, differenceCents: 0 }],
    ['10.01', 1000, { kind: 'entered', cents: 1001, differenceCents: 1 }],
    ['9.99', 1000, { kind: 'entered', cents: 999, differenceCents: -1 }],
    // 0.1 + 0.2 style float noise never leaves a stray cent.
    ['1234.57', 123457, { kind: 'entered', cents: 123457, differenceCents: 0 }],
    ['-250.5', -25050, { kind: 'entered', cents: -25050, differenceCents: 0 }],
    ['\u2212250.50', -25050, { kind: 'entered', cents: -25050, differenceCents: 0 }],
    ['10.005', 1001, { kind: 'entered', cents: 1001, differenceCents: 0 }],
  ])('%j with %s cents cleared', (text, cleared, expected) => {
    expect(statementBalance(text, cleared)).toEqual(expected);
  });

  it.each(['abc', '1e13', '0x10'])('refuses %j with the amount rule’s reason', (text) => {
    const read = statementBalance(text, 0);
    expect(read.kind).toBe('invalid');
    expect(read.kind === 'invalid' && read.reason).toMatch(/^Enter an amount between/);
  });
});

describe('what finishing records', () => {
  it.each([
    ['balanced to the cent', {}, 1234, { accountId: 'a', statementDate: '2026-07-31', statementBalanceCents: 1234 }],
    ['one cent apart', {}, 1233, null],
    ['no balance typed', { balanceText: '' }, 0, null],
    ['text that is not an amount, even with nothing cleared', { balanceText: 'abc' }, 0, null],
    ['a five-digit year', { statementDate: '20260-07-31' }, 1234, null],
    ['an emptied statement date', { statementDate: '' }, 1234, null],
    ['a finish already running', { finishing: true }, 1234, null],
  ])('%s', (_name, patch, cleared, expected) => {
    expect(reconciliationToRecord('a', open({ balanceText: '12.34', ...patch }), cleared)).toEqual(expected);
  });
});

describe('the card', () => {
  const latest: Reconciliation = {
    id: 'r1',
    accountId: 'a',
    statementDate: '2026-07-31',
    statementBalanceCents: 1234,
    reconciledAt: '2026-08-01T10:00:00.000Z',
  };

  it('finishes: records, reads the latest back, closes and says so', async () => {
    const steps = { addReconciliation: vi.fn(async () => 'r1'), listReconciliations: vi.fn(async () => [latest]) };
    const input = { accountId: 'a', statementDate: '2026-07-31', statementBalanceCents: 1234 };
    const action = await finishReconciliation(input, steps);
    expect(steps.addReconciliation).toHaveBeenCalledWith(input);
    const state = reconcileReducer(reconcileReducer(open({ balanceText: '12.34' }), { type: 'finishing' }), action);
    // The card's own sentence about the latest reconciliation confirms it, in the good colour.
    expect(state).toMatchObject({ open: false, finishing: false, latest, status: null, justFinished: true });
    expect(reconcileReducer(state, { type: 'open' }).justFinished).toBe(false);
  });

  it('keeps the card open with the balance typed when the save fails', async () => {
    const steps = {
      addReconciliation: vi.fn(async () => {
        throw new Error('database is locked');
      }),
      listReconciliations: vi.fn(async () => [latest]),
    };
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const action = await finishReconciliation({ accountId: 'a', statementDate: '2026-07-31', statementBalanceCents: 1 }, steps);
    const state = reconcileReducer(open({ balanceText: '0.01', finishing: true }), action);
    expect(state).toMatchObject({ open: true, finishing: false, balanceText: '0.01' });
    expect(state.status).toEqual({ kind: 'error', text: `${SAVE_FAILED_PREFIX}the data file is busy — try again in a moment` });
    expect(steps.listReconciliations).not.toHaveBeenCalled();
  });

  it('closes and forgets the typed balance when the account changes, keeping the statement date', () => {
    const state = reconcileReducer(open({ statementDate: '2026-06-30', balanceText: '5', latest }), { type: 'account-changed' });
    expect(state).toEqual(initialReconcile('2026-06-30'));
  });

  it('clears the last message when opened again', () => {
    const state = reconcileReducer({ ...initialReconcile('2026-07-31'), status: { kind: 'ok', text: 'x' } }, { type: 'open' });
    expect(state).toMatchObject({ open: true, status: null });
  });
});
