import { describe, expect, it } from 'vitest';
import { entryFromForm, positiveCents, ruleFromForm, type EntryForm, type RuleForm, editedRule, ruleFormOf, RULE_NEEDS } from './entry-forms';

const TODAY = '2026-12-15';
const REFUSED = { kind: 'refuse', reason: 'Enter a date between 1900 and 9999.' };

describe('amounts the forms take', () => {
  it.each([
    ['12.34', 1234],
    ['0.01', 1],
    ['2,450.00', 245000],
    ['98,000', 9800000],
    ['1e3', null],
    ['0', null],
    ['0.004', null],
    ['-5', null],
    ['', null],
    ['abc', null],
    ['1e13', null],
  ])('%j gives %s cents', (text, cents) => {
    expect(positiveCents(text)).toBe(cents);
  });
});

describe('the "Add entry" form', () => {
  const form: EntryForm = { date: '2026-07-05', descr: 'Greenmarket', memo: 'check #12', type: 'debit', amountText: '41.50' };

  it('writes an uncleared entry in cents', () => {
    expect(entryFromForm(form, 'a', TODAY)).toEqual({
      kind: 'write',
      record: { accountId: 'a', date: '2026-07-05', descr: 'Greenmarket', memo: 'check #12', type: 'debit', amountCents: 4150, cleared: false },
    });
  });

  it('takes an empty date as today', () => {
    const outcome = entryFromForm({ ...form, date: '' }, 'a', TODAY);
    expect(outcome.kind === 'write' && outcome.record.date).toBe(TODAY);
  });

  it.each([
    ['no description', { descr: '' }, { kind: 'ignore' }],
    ['a blank description', { descr: '   ' }, { kind: 'ignore' }],
    ['no amount', { amountText: '' }, { kind: 'ignore' }],
    ['an amount of zero', { amountText: '0' }, { kind: 'ignore' }],
    ['a five-digit year, refused with a reason', { date: '20240-01-01' }, REFUSED],
    ['a year before 1900, refused', { date: '1899-01-01' }, REFUSED],
  ])('ignores or refuses %s', (_name, patch, expected) => {
    expect(entryFromForm({ ...form, ...patch }, 'a', TODAY)).toEqual(expected);
  });

  it('ignores an incomplete entry before it looks at the date', () => {
    expect(entryFromForm({ ...form, descr: '', date: '20240-01-01' }, 'a', TODAY)).toEqual({ kind: 'ignore' });
  });
});

describe('the recurring rule form', () => {
  const form: RuleForm = { descr: 'Rent', amountText: '1850', type: 'debit', frequency: 'monthly', firstDate: '2026-01-31' };

  it('writes an active rule due on its first date, aiming for its day of the month', () => {
    expect(ruleFromForm(form, 'a', TODAY, 'r1')).toEqual({
      kind: 'write',
      record: {
        id: 'r1',
        accountId: 'a',
        descr: 'Rent',
        memo: 'recurring',
        type: 'debit',
        amountCents: 185000,
        frequency: 'monthly',
        anchorDay: 31,
        nextDate: '2026-01-31',
        active: true,
      },
    });
  });

  it.each([
    ['an empty first date starts today', { firstDate: '' }, { nextDate: TODAY, anchorDay: 15 }],
    ['a credit every two weeks', { type: 'credit', frequency: 'biweekly', firstDate: '2026-03-06' }, { type: 'credit', frequency: 'biweekly', anchorDay: 6 }],
  ] as const)('%s', (_name, patch, expected) => {
    const outcome = ruleFromForm({ ...form, ...patch }, 'a', TODAY, 'r1');
    expect(outcome.kind === 'write' && outcome.record).toMatchObject(expected);
  });

  it.each([
    ['no description', { descr: '' }, { kind: 'ignore' }],
    ['a negative amount', { amountText: '-3' }, { kind: 'ignore' }],
    ['a first date in year 20240', { firstDate: '20240-01-31' }, REFUSED],
  ])('refuses or ignores %s', (_name, patch, expected) => {
    expect(ruleFromForm({ ...form, ...patch }, 'a', TODAY, 'r1')).toEqual(expected);
  });
});

describe('editing a rule', () => {
  const RULE = {
    id: 'r',
    accountId: 'a',
    descr: 'Rent',
    memo: 'recurring',
    type: 'debit' as const,
    amountCents: 185000,
    frequency: 'monthly' as const,
    anchorDay: 31,
    nextDate: '2026-02-28',
    active: false,
  };

  it('opens with the rule\'s fields, the amount grouped and the next date as the first', () => {
    expect(ruleFormOf(RULE)).toEqual({ descr: 'Rent', amountText: '1,850', type: 'debit', frequency: 'monthly', firstDate: '2026-02-28' });
  });

  it.each([
    ['nothing changed', {}, { kind: 'write', record: RULE }],
    ['amount, type and frequency', { amountText: '1,900.50', type: 'credit', frequency: 'yearly' }, { kind: 'write', record: { ...RULE, amountCents: 190050, type: 'credit', frequency: 'yearly' } }],
    ['a new next date, which becomes the anchor day', { firstDate: '2026-03-15' }, { kind: 'write', record: { ...RULE, nextDate: '2026-03-15', anchorDay: 15 } }],
    ['no description', { descr: ' ' }, { kind: 'refuse', reason: RULE_NEEDS }],
    ['no amount', { amountText: '0' }, { kind: 'refuse', reason: RULE_NEEDS }],
    ['a five-digit year', { firstDate: '20260-03-15' }, { kind: 'refuse', reason: 'Enter a date between 1900 and 9999.' }],
  ] as const)('%s', (_, change, outcome) => {
    expect(editedRule(RULE, { ...ruleFormOf(RULE), ...change }, '2026-01-01')).toEqual(outcome);
  });
});
