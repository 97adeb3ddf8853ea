import { describe, expect, it } from 'vitest';
import { registerPageOf } from '../../engine/register-rows';
import type { BankTransaction, Reconciliation } from '../../model/records';
import { bankEntry } from './bank-entry.fixture';
import { clearedThroughQuery, reconcileListEntries, reconciliationDrifted } from './reconcile-figures';

const entry = (id: string, date: string, type: 'debit' | 'credit', amountCents: number, cleared: boolean) => bankEntry(date, type, amountCents, cleared, id);

// Opened at 1,000.00; reconciled on 2026-12-16 at 1,639.68 with the pay and the groceries cleared.
const pay = entry('pay', '2026-12-01', 'credit', 72_388, true);
const groceries = entry('groceries', '2026-12-10', 'debit', 8_420, true);
const check = entry('check', '2026-12-12', 'debit', 5_000, false);
const later = entry('later', '2026-12-20', 'debit', 1_000, true);
const register = [pay, groceries, check, later];
// The cleared balance through a date as the card reads it: the opening balance and the query's sum.
const clearedThroughCents = (opening: number, entries: BankTransaction[], date: string) =>
  opening + registerPageOf(opening, entries, clearedThroughQuery(date)).sumCents;
const latest: Reconciliation = { id: 'r', accountId: 'a', statementDate: '2026-12-16', statementBalanceCents: 163_968, reconciledAt: '2026-12-17T08:00:00.000Z' };

describe('the last reconciliation against the register', () => {
  it('adds the cleared entries through the statement date only', () => {
    expect(clearedThroughCents(100_000, register, '2026-12-16')).toBe(163_968);
    expect(clearedThroughCents(100_000, register, '2026-12-31')).toBe(162_968);
  });

  it.each([
    ['the register as reconciled', register, false],
    ['an entry after the statement cleared or uncleared', [pay, groceries, check, { ...later, cleared: false }], false],
    ['an outstanding check from before the statement left uncleared', register, false],
    ['an entry on or before the statement uncleared', [pay, { ...groceries, cleared: false }, check, later], true],
    ['an entry before the statement deleted', [pay, check, later], true],
    ['a cleared entry dated before the statement added', [...register, entry('late', '2026-12-15', 'debit', 1, true)], true],
  ])('%s: drifted %s', (_name, entries, drifted) => {
    expect(reconciliationDrifted(latest, clearedThroughCents(100_000, entries, latest.statementDate))).toBe(drifted);
  });

  it('never drifts without a reconciliation, nor before the cleared balance is known', () => {
    expect(reconciliationDrifted(null, 0)).toBe(false);
    expect(reconciliationDrifted(undefined, 0)).toBe(false);
    expect(reconciliationDrifted(latest, null)).toBe(false);
  });
});

describe('the reconcile list', () => {
  it('holds the uncleared entries and those ticked since the card opened, in snapshot order', () => {
    const ticked = { ...groceries, cleared: true };
    expect(reconcileListEntries([pay, ticked, check, later], new Set(['groceries'])).map((e) => e.id)).toEqual(['groceries', 'check']);
    expect(reconcileListEntries([pay, ticked, check, later], new Set()).map((e) => e.id)).toEqual(['check']);
  });
});
