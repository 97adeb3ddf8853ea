import { describe, expect, it } from 'vitest';
import { findMatches, findTransfer, matchReason, transferIndex, type RegisterSide, type StatementSide } from './matching';

const row = (date: string, descr: string, amountCents: number, type: 'debit' | 'credit' = 'debit'): StatementSide => ({
  date,
  descr,
  type,
  amountCents,
});
const entry = (id: string, date: string, descr: string, amountCents: number, more: Partial<RegisterSide> = {}): RegisterSide => ({
  id,
  accountId: 'main',
  date,
  descr,
  type: 'debit',
  amountCents,
  importId: null,
  ...more,
});

describe('findMatches', () => {
  const rent = entry('rent', '2026-03-01', 'Rent — Oak St', 150000);
  it.each<[string, StatementSide[], RegisterSide[], Record<number, string>]>([
    ['same amount and direction, two days apart', [row('2026-03-03', 'RENT', 150000)], [rent], { 0: 'rent' }],
    ['the edge of the window (four days)', [row('2026-03-05', 'RENT', 150000)], [rent], { 0: 'rent' }],
    ['five days apart is too far', [row('2026-03-06', 'RENT', 150000)], [rent], {}],
    ['a cent apart is another amount', [row('2026-03-01', 'RENT', 150001)], [rent], {}],
    ['the other direction is not the same entry', [row('2026-03-01', 'RENT', 150000, 'credit')], [rent], {}],
    ['an entry already imported is never offered', [row('2026-03-01', 'RENT', 150000)], [{ ...rent, importId: 'csv:x' }], {}],
    ['never across accounts', [row('2026-03-01', 'RENT', 150000)], [{ ...rent, accountId: 'savings' }], {}],
    [
      'never twice to one entry: the nearer row takes it',
      [row('2026-03-04', 'RENT', 150000), row('2026-03-02', 'RENT', 150000)],
      [rent],
      { 1: 'rent' },
    ],
    [
      'two rows, two entries: each gets its own',
      [row('2026-03-01', 'RENT', 150000), row('2026-04-01', 'RENT', 150000)],
      [rent, entry('april', '2026-04-02', 'Rent — Oak St', 150000)],
      { 0: 'rent', 1: 'april' },
    ],
    [
      'at equal distance the similar description wins',
      [row('2026-03-02', 'NETFLIX', 1599)],
      [entry('gym', '2026-03-01', 'Gym', 1599), entry('tv', '2026-03-03', 'Netflix subscription', 1599)],
      { 0: 'tv' },
    ],
  ])('%s', (_name, rows, register, expected) => {
    const found = findMatches(rows, 'main', register);
    expect(Object.fromEntries([...found].map(([index, match]) => [index, match.txnId]))).toEqual(expected);
  });
});

describe('matchReason', () => {
  it.each([
    [row('2026-03-03', 'RENT', 1), row('2026-03-01', 'Rent — Oak St', 1), "same amount, 2 days apart, 'RENT' ~ 'Rent — Oak St'"],
    [row('2026-03-01', 'RENT', 1), row('2026-03-02', 'Rent', 1), "same amount, 1 day apart, 'RENT' ~ 'Rent'"],
    [row('2026-03-01', 'AMZN MKTP', 1), row('2026-03-01', 'Books', 1), "same amount, same day, 'AMZN MKTP' ≠ 'Books'"],
  ])('%#', (a, b, text) => expect(matchReason(a, b)).toBe(text));
});

describe('findTransfer', () => {
  const index = transferIndex([
    entry('in-savings', '2026-03-02', 'From checking', 50000, { accountId: 'savings', type: 'credit' }),
    entry('card', '2026-03-10', 'Payment', 20000, { accountId: 'card', type: 'credit' }),
    entry('same-account', '2026-03-02', 'Refund', 777, { type: 'credit' }),
  ]);
  it.each<[string, StatementSide, ReturnType<typeof findTransfer>]>([
    ['a debit whose credit sits in another account is a transfer to it', row('2026-03-01', 'XFER', 50000), { direction: 'to', accountId: 'savings' }],
    ['too many days apart', row('2026-03-06', 'XFER', 50000), null],
    ['the same direction on both sides is no transfer', row('2026-03-10', 'PAY', 20000, 'credit'), null],
    ['the opposite entry in the same account is no transfer', row('2026-03-02', 'X', 777), null],
  ])('%s', (_name, side, expected) => expect(findTransfer(side, 'main', index)).toEqual(expected));
  it('a credit whose debit sits elsewhere came from there', () => {
    const debits = transferIndex([entry('out', '2026-03-01', 'To savings', 900, { accountId: 'checking' })]);
    expect(findTransfer(row('2026-03-01', 'IN', 900, 'credit'), 'savings', debits)).toEqual({ direction: 'from', accountId: 'checking' });
  });
});
