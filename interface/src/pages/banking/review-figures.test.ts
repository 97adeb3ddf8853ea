import { describe, expect, it } from 'vitest';
import type { ImportIssue, StagedRowView } from '../../store/import/pipeline';
import { dateFlag, householdTransfers, issueGroups, pagerOffsets, transferOf } from './review-figures';

describe('dateFlag', () => {
  it.each([
    ['today', '2026-03-01', '2020-01-01', null],
    ['a year ahead to the day', '2027-03-01', '2020-01-01', null],
    ['a year and a day ahead', '2027-03-02', '2020-01-01', 'future'],
    ['a two-digit year read a century late', '2097-10-11', null, 'future'],
    ['twenty years before the first entry', '2000-01-01', '2020-01-01', null],
    ['more than twenty years before it', '1999-12-31', '2020-01-01', 'ancient'],
    ['any past date in an account with no entries', '1901-01-01', null, null],
  ])('%s', (_name, date, earliest, flag) => expect(dateFlag(date, '2026-03-01', earliest)).toBe(flag));
});

describe('pagerOffsets', () => {
  it.each([
    [0, 5, { first: null, previous: null, next: null, last: null }],
    [0, 30, { first: null, previous: null, next: 12, last: 24 }],
    [12, 30, { first: 0, previous: 0, next: 24, last: 24 }],
    [24, 30, { first: 0, previous: 12, next: null, last: null }],
    [0, 24, { first: null, previous: null, next: 12, last: 12 }],
    [9_996, 10_000, { first: 0, previous: 9_984, next: null, last: null }],
    [9_984, 10_000, { first: 0, previous: 9_972, next: 9_996, last: 9_996 }],
  ])('at %i of %i', (offset, total, expected) => expect(pagerOffsets(offset, total)).toEqual(expected));
});

describe('transferOf', () => {
  const entry = (id: string, accountId: string, type: 'debit' | 'credit', date: string) =>
    ({ id, accountId, date, descr: '', memo: '', type, amountCents: 50000, cleared: false, importId: null });
  const index = householdTransfers({ savings: [entry('s', 'savings', 'credit', '2026-03-02')], main: [entry('m', 'main', 'credit', '2026-03-01')] });
  const row = (type: 'debit' | 'credit'): StagedRowView =>
    ({ id: 'r', date: '2026-03-01', descr: 'XFER', memo: '', type, amountCents: 50000, disposition: 'include', match: null });
  it('names the other account of a transfer, and nothing for an account no longer listed', () => {
    expect(transferOf(row('debit'), 'main', index, new Map([['savings', 'Savings']]))).toEqual({ direction: 'to', accountName: 'Savings' });
    expect(transferOf(row('debit'), 'main', index, new Map())).toBeNull();
    expect(transferOf(row('credit'), 'main', index, new Map([['savings', 'Savings']]))).toBeNull();
  });
});

describe('issueGroups', () => {
  const issue = (n: number, issueType: ImportIssue['issueType'], resolution: ImportIssue['resolution'] = 'open'): ImportIssue =>
    ({ id: `i${n}`, batchId: 'b', stagedId: null, issueType, severity: 'blocker', detail: `Line ${n}`, resolution });
  it('groups by kind in order of first appearance, counts the open ones and keeps the first examples', () => {
    const issues = [issue(1, 'bad_date'), issue(2, 'bad_amount', 'exclude'), ...[3, 4, 5, 6].map((n) => issue(n, 'bad_date'))];
    expect(issueGroups(issues).map((g) => [g.issueType, g.total, g.open, g.examples.map((e) => e.id)])).toEqual([
      ['bad_date', 5, 5, ['i1', 'i3', 'i4']],
      ['bad_amount', 1, 0, ['i2']],
    ]);
  });
});
