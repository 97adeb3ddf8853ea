import { describe, expect, it } from 'vitest';
import type { BankTransaction, RecurringRule } from '../../model/records';
import {
  accountCurrency,
  formatEntryAmount,
  formatSignedCents,
  outstandingText,
  reconciledText,
  ruleDetailText,
  unclearedEntryText,
  unclearedPrompt,
} from './banking-text';

const entry = (patch: Partial<BankTransaction>): BankTransaction => ({
  id: 'e',
  accountId: 'a',
  date: '2026-07-05',
  descr: 'Greenmarket',
  memo: '',
  type: 'debit',
  amountCents: 1200,
  cleared: false,
  importId: null,
  ...patch,
});

describe('signed money', () => {
  it.each([
    [0, 'USD', '+$0.00'],
    [-0, 'USD', '+$0.00'],
    [1, 'USD', '+$0.01'],
    [-1, 'USD', '\u2212$0.01'],
    [123456789, 'USD', '+$1,234,567.89'],
    [-250, 'EUR', '\u2212€2.50'],
    [Number.NaN, 'USD', '+$0.00'],
  ])('%s cents in %s read %s', (cents, currency, text) => {
    expect(formatSignedCents(cents, currency)).toBe(text);
  });

  it('takes the sign of an entry from its type, never from the amount', () => {
    expect(formatEntryAmount('credit', 315000, 'USD')).toBe('+$3,150.00');
    expect(formatEntryAmount('debit', 0, 'USD')).toBe('\u2212$0.00');
    expect(formatEntryAmount('debit', 680, 'GBP')).toBe('\u2212£6.80');
  });

  it("writes an account's money in its own currency, else the plan's", () => {
    expect(accountCurrency({ currency: 'EUR' }, 'USD')).toBe('EUR');
    expect(accountCurrency({}, 'CAD')).toBe('CAD');
    expect(accountCurrency(undefined, 'USD')).toBe('USD');
  });
});

describe('outstanding and reconciliation texts', () => {
  it.each([
    [[0, 0], [0, 0], 'All entries cleared'],
    [[1, 8420], [1, 245000], '1 payment \u2212$84.20 · 1 deposit +$2,450.00'],
    [[3, 1250000], [0, 0], '3 payments \u2212$12,500.00'],
    [[0, 0], [2, 4013], '2 deposits +$40.13'],
  ])('debits %j and credits %j', ([debits, debitCents], [credits, creditCents], text) => {
    expect(outstandingText({ count: debits!, cents: debitCents! }, { count: credits!, cents: creditCents! }, 'USD')).toBe(text);
  });

  it('says where the last reconciliation stood', () => {
    expect(reconciledText('2026-06-30', -4210, 'EUR')).toBe('Reconciled through June 30, 2026 at \u2212€42.10.');
  });

  it('counts the entries left to mark in the singular only for one', () => {
    expect(unclearedPrompt(1)).toBe('1 uncleared entry — mark the ones that appear on this statement:');
    expect(unclearedPrompt(2)).toBe('2 uncleared entries — mark the ones that appear on this statement:');
    expect(unclearedPrompt(0)).toBe('Every entry is cleared — untick any that is not on this statement.');
  });

  it('lists an uncleared entry with its date, description and signed amount', () => {
    expect(unclearedEntryText(entry({}), 'USD', 2026)).toBe('Jul 05 · Greenmarket · \u2212$12.00');
    expect(unclearedEntryText(entry({ type: 'credit', descr: 'Payroll' }), 'USD', 2025)).toBe('Jul 05, 2026 · Payroll · +$12.00');
  });
});

describe('recurring rule line', () => {
  const rule: RecurringRule = {
    id: 'r',
    accountId: 'a',
    descr: 'Mortgage',
    memo: 'recurring',
    type: 'debit',
    amountCents: 185000,
    frequency: 'monthly',
    anchorDay: 14,
    nextDate: '2026-08-14',
    active: true,
  };
  it.each([
    ['weekly', 'credit', ' · +$1,850.00 · weekly · next Aug 14'],
    ['biweekly', 'credit', ' · +$1,850.00 · every 2 weeks · next Aug 14'],
    ['monthly', 'debit', ' · \u2212$1,850.00 · monthly · next Aug 14'],
    ['yearly', 'debit', ' · \u2212$1,850.00 · yearly · next Aug 14'],
  ] as const)('a %s %s rule', (frequency, type, text) => {
    expect(ruleDetailText({ ...rule, frequency, type }, 'USD', 2026)).toBe(text);
  });
});
