import { describe, expect, it } from 'vitest';
import type { PlanSnapshot } from '../model/plan-document';
import type { BankTransaction } from '../model/records';
import { convertRegisters, netWorth, registerBalance } from './net-worth';
import { sampleSnapshot } from './sample-household.fixture';

function entry(id: string, type: 'debit' | 'credit', amountCents: number, cleared: boolean): BankTransaction {
  return { id, accountId: 'b', date: '2026-01-01', descr: '', memo: '', type, amountCents, cleared, importId: null };
}

describe('registerBalance', () => {
  it('adds credits and subtracts debits to the opening balance, optionally cleared only', () => {
    const snapshot = { ...sampleSnapshot(), txns: { b: [entry('1', 'credit', 2550, true), entry('2', 'debit', 1000, false)] } };
    const account = { id: 'b', type: 'Checking', name: 'B', openingBalanceCents: 10000 };
    expect(registerBalance(snapshot, account)).toBe(115.5);
    expect(registerBalance(snapshot, account, true)).toBe(125.5);
    expect(registerBalance(snapshot, { ...account, id: 'none' })).toBe(100);
  });

  it('sets the sample checking account 1890.00 apart over cleared entries (two uncleared debits)', () => {
    const snapshot = sampleSnapshot();
    const checking = snapshot.bankAccounts[0];
    expect(registerBalance(snapshot, checking)).toBe(6345.73);
    expect(registerBalance(snapshot, checking, true)).toBe(6345.73 + 1890);
  });
});

describe('netWorth', () => {
  it('sums retirement, register and lot values in home units', () => {
    const base = sampleSnapshot();
    const snapshot: PlanSnapshot = {
      doc: { ...base.doc, rates: { GBP: 1.27 } },
      customs: [{ id: 'c', label: 'c', kind: 'roth', balance: 1000, contribution: 0, employerMatch: 0, currency: 'GBP' }],
      bankAccounts: [{ id: 'b', type: 'Checking', name: 'B', openingBalanceCents: 25075 }],
      txns: {},
      stocks: [{ id: 's', ticker: 'S', shares: 3, buyPrice: 1, currentPrice: 10, currency: 'EUR' }],
    };
    expect(netWorth(snapshot)).toBeCloseTo(1550.75, 9);
    expect(Math.round(netWorth(snapshot) * 100)).toBe(155075);
  });

  it('values the sample household at 409444.366, recorded as 40944437 cents', () => {
    const value = netWorth(sampleSnapshot());
    expect(value).toBeCloseTo(409444.366, 6);
    expect(Math.round(value * 100)).toBe(40944437);
  });
});

describe('convertRegisters', () => {
  it('converts foreign registers to home cents and keeps home registers as they are', () => {
    const snapshot = sampleSnapshot();
    snapshot.txns.gbp1 = [entry('g', 'credit', 680, true)];
    const converted = convertRegisters(snapshot);
    expect(converted.gbp1.map((e) => e.amountCents)).toEqual([864]);
    expect(converted.chk1).toBe(snapshot.txns.chk1);
    expect(snapshot.txns.gbp1[0].amountCents).toBe(680);
  });
});
