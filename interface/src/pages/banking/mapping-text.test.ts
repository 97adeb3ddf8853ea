import { describe, expect, it } from 'vitest';
import type { StatementReading } from '../../statements/types';
import { readingSummary, ROLE_OPTIONS } from './mapping-text';

const entry = (type: 'debit' | 'credit', amountCents: number) => ({ date: '2026-01-01', descr: 'x', memo: '', type, amountCents, importId: `${type}${amountCents}` });
const issue = { issueType: 'bad_date' as const, detail: 'Line 9: unusable date ""' };

describe('readingSummary', () => {
  it.each<[string, StatementReading, number, string]>([
    ['entries and a net', { entries: [entry('debit', 450), entry('credit', 150000)], issues: [] }, 2, '2 entries from the first 2 rows · net +$1,495.50'],
    ['one entry of one row', { entries: [entry('debit', 450)], issues: [] }, 1, '1 entry from the first 1 row · net −$4.50'],
    ['rows that could not be read', { entries: [], issues: [issue, issue] }, 2, '0 entries from the first 2 rows · net +$0.00 · 2 rows could not be read'],
    ['one row that could not be read', { entries: [entry('credit', 1)], issues: [issue] }, 2, '1 entry from the first 2 rows · net +$0.01 · 1 row could not be read'],
  ])('%s', (_, reading, rows, text) => {
    expect(readingSummary(reading, rows, 'USD')).toBe(text);
  });
});

it('offers the roles in the order of the drop-downs', () => {
  expect(ROLE_OPTIONS.map(([, text]) => text)).toEqual(['Date', 'Amount', 'Debit', 'Credit', 'Description', 'Memo', 'Balance', 'Ignore']);
});
