import { afterEach, describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../../engine/money-format';
import type { BankTransaction } from '../../../model/records';
import { AMOUNT_ABOVE_ZERO, editFormOf, editOutcome } from './entry-edit';

const ENTRY: BankTransaction = {
  id: 't',
  accountId: 'a',
  date: '2026-01-05',
  descr: 'Corner Coffee',
  memo: '',
  type: 'debit',
  amountCents: 245000,
  cleared: true,
  importId: 'FIT1',
};

afterEach(() => setDisplayCurrency('USD'));

describe('editing an entry in place', () => {
  it('opens with the entry\'s fields, the amount grouped', () => {
    expect(editFormOf(ENTRY)).toEqual({ date: '2026-01-05', descr: 'Corner Coffee', memo: '', type: 'debit', amountText: '2,450' });
    expect(editFormOf({ ...ENTRY, amountCents: 5420 }).amountText).toBe('54.20');
  });

  it.each([
    ['nothing changed', {}, { kind: 'write', patch: {} }],
    ['the description and memo', { descr: 'Coffee', memo: 'oat' }, { kind: 'write', patch: { descr: 'Coffee', memo: 'oat' } }],
    ['the amount as people type it', { amountText: '2,500.5' }, { kind: 'write', patch: { amountCents: 250050 } }],
    ['the same amount typed differently', { amountText: '2450.00' }, { kind: 'write', patch: {} }],
    ['debit to credit and the date', { type: 'credit', date: '2026-02-01' }, { kind: 'write', patch: { type: 'credit', date: '2026-02-01' } }],
    ['an empty description', { descr: '' }, { kind: 'write', patch: { descr: '' } }],
    ['a date of five-digit year', { date: '20260-01-05' }, { kind: 'refuse', reason: 'Enter a date between 1900 and 9999.' }],
    ['no date', { date: '' }, { kind: 'refuse', reason: 'Enter a date between 1900 and 9999.' }],
    ['a negative amount', { amountText: '-5' }, { kind: 'refuse', reason: 'Enter an amount between 0 and 1,000,000,000,000.' }],
    ['letters for an amount', { amountText: 'ten' }, { kind: 'refuse', reason: 'Enter an amount between 0 and 1,000,000,000,000.' }],
    ['an amount of no cents', { amountText: '0.001' }, { kind: 'refuse', reason: AMOUNT_ABOVE_ZERO }],
  ] as const)('%s', (_, change, outcome) => {
    expect(editOutcome(ENTRY, { ...editFormOf(ENTRY), ...change })).toEqual(outcome);
  });

  it('reads the amount in the home currency\'s style', () => {
    setDisplayCurrency('EUR');
    expect(editFormOf(ENTRY).amountText).toBe('2.450');
    expect(editOutcome(ENTRY, { ...editFormOf(ENTRY), amountText: '1.234,56' })).toEqual({ kind: 'write', patch: { amountCents: 123456 } });
  });
});
