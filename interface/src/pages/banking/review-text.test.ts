import { describe, expect, it } from 'vitest';
import type { StagedRowView } from '../../store/import/pipeline';
import {
  dateFlagText,
  dispositionText,
  issueGroupText,
  moreIssuesText,
  reconcileOfferText,
  rowsRangeText,
  stagedRowCells,
  totalsText,
  transferText,
} from './review-text';

const row = (patch: Partial<StagedRowView>): StagedRowView => ({
  id: 'r', date: '1997-10-11', descr: 'RENT', memo: '', type: 'debit', amountCents: 145000, disposition: 'include', match: null, ...patch,
});
const match = (accepted: boolean) => ({ txnId: 't', reason: 'same amount, same day', accepted });

describe('a staged row', () => {
  it.each([
    [row({}), 'New'],
    [row({ match: match(true) }), 'Possible match — will update the entry'],
    [row({ match: match(false) }), 'New (match refused)'],
    [row({ disposition: 'auto_dup' }), 'Already in the register (skipped)'],
    [row({ disposition: 'exclude', match: match(true) }), 'Excluded'],
  ])('%# reads %s', (value, text) => expect(dispositionText(value)).toBe(text));

  it('shows its date with the year and its amount signed', () => {
    expect(stagedRowCells(row({}), 'USD')).toEqual({ date: 'Oct 11, 1997', amount: '−$1,450.00' });
    expect(stagedRowCells(row({ type: 'credit', amountCents: 5 }), 'EUR')).toEqual({ date: 'Oct 11, 1997', amount: '+€0.05' });
  });

  it.each([
    ['future', 'more than a year ahead of today — check the date'],
    ['ancient', "decades before this account's other entries — check the date"],
    [null, null],
  ] as const)('date mark %s', (flag, text) => expect(dateFlagText(flag)).toBe(text));

  it('names a transfer by its direction and the other account', () => {
    expect([transferText('to', 'Savings'), transferText('from', 'Card')]).toEqual(['transfer to Savings', 'transfer from Card']);
  });
});

describe('the totals line', () => {
  const none = { toAdd: 0, toAddCents: 0, toMatch: 0, refusedMatches: 0, duplicates: 0, excluded: 0 };
  it.each([
    [none, '0 to add (net +$0.00)'],
    [{ ...none, toAdd: 3, toAddCents: -71050, toMatch: 1 }, '3 to add (net −$710.50) · 1 matched to entries already in your register'],
    [{ ...none, toAdd: 10_000, toAddCents: 5, duplicates: 1_204, excluded: 2 }, '10,000 to add (net +$0.05) · 1,204 already in your register (skipped) · 2 excluded'],
  ])('%#: %s', (totals, text) => expect(totalsText(totals, 'USD')).toBe(text));
});

describe('pager and issue wording', () => {
  it.each([
    [rowsRangeText(0, 12, 10_000), 'Rows 1–12 of 10,000, by date'],
    [rowsRangeText(9_996, 4, 10_000), 'Rows 9,997–10,000 of 10,000, by date'],
    [rowsRangeText(0, 0, 0), 'No rows'],
    [issueGroupText('bad_date', 1_204), '1,204 rows: unusable date'],
    [issueGroupText('bad_amount', 1), '1 row: unusable amount'],
    [moreIssuesText(1_204, 3), 'and 1,201 more'],
    [moreIssuesText(3, 3), null],
    [reconcileOfferText({ balanceCents: 215790, date: '2026-01-31' }, 'USD'), "Reconcile to the statement's closing balance $2,157.90 on Jan 31, 2026"],
    [reconcileOfferText({ balanceCents: -2550, date: '2026-02-28' }, 'GBP'), "Reconcile to the statement's closing balance \u2212£25.50 on Feb 28, 2026"],
  ])('%s', (text, expected) => expect(text).toBe(expected));
});
