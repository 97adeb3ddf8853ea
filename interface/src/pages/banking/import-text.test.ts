import { describe, expect, it } from 'vitest';
import type { ImportBatchSummary } from '../../store/import/pipeline';
import type { Review } from './import-state';
import {
  accountNameTip,
  batchEntriesText,
  batchStatusText,
  commitMessage,
  openIssuesText,
  openingBalanceQuestion,
  openingBalanceSetText,
  otherFilesNotRead,
  reviewSummary,
  rollbackIntro,
  rollbackQuestion,
  rolledBackChoice,
  rolledBackFromFile,
  shownStatus,
  workText,
} from './import-text';

const review = (patch: Partial<Review>): Review => ({
  batchId: 'b',
  format: 'csv',
  parsedCount: 1,
  parsedSumCents: -450,
  autoDupCount: 0,
  ...patch,
});

const batch = (patch: Partial<ImportBatchSummary>): ImportBatchSummary => ({
  id: 'b',
  accountId: 'a',
  filename: 'may.csv',
  fileSha256: '0'.repeat(64),
  format: 'csv',
  sourceLabel: '',
  status: 'staged',
  parsedCount: 7,
  parsedSumCents: 0,
  committedCount: null,
  skippedDupCount: null,
  excludedCount: null,
  createdAt: '2026-05-04T10:00:00.000Z',
  committedAt: null,
  openIssueCount: 0,
  ...patch,
});

describe('the review summary', () => {
  it.each([
    ['one CSV entry read month first', review({ dateOrder: 'mdy' }), 'USD',
      'Parsed 1 entry · CSV · net −$4.50 · dates read as [month/day/year]. Nothing is applied until you commit.'],
    ['OFX without a date order, net zero', review({ format: 'ofx', parsedCount: 2, parsedSumCents: 0 }), 'USD',
      'Parsed 2 entries · OFX · net +$0.00. Nothing is applied until you commit.'],
    ['QIF read day first with duplicates, in euros',
      review({ format: 'qif', parsedCount: 3, parsedSumCents: 123456, dateOrder: 'dmy', autoDupCount: 2 }), 'EUR',
      'Parsed 3 entries · QIF · net +€1,234.56 · dates read as [day/month/year] · 2 already in your register (will be skipped). Nothing is applied until you commit.'],
    ['an empty batch', review({ parsedCount: 0, parsedSumCents: 0 }), 'USD',
      'Parsed 0 entries · CSV · net +$0.00. Nothing is applied until you commit.'],
  ])('%s', (_, value, currency, text) => {
    const parts = reviewSummary(value, currency);
    expect(parts.lead + (parts.dateOrder === null ? '' : `[${parts.dateOrder}]`) + parts.tail).toBe(text);
  });
});

describe('the outcome of a commit', () => {
  it.each([
    [{ committed: 1, matched: 0, skippedDup: 0, excluded: 0, committedSumCents: -450 }, 'Committed 1 entry (−$4.50).'],
    [{ committed: 0, matched: 0, skippedDup: 3, excluded: 0, committedSumCents: 0 }, 'Committed 0 entries (+$0.00), skipped 3 already imported.'],
    [{ committed: 4, matched: 0, skippedDup: 1, excluded: 2, committedSumCents: 120050 }, 'Committed 4 entries (+$1,200.50), skipped 1 already imported, excluded 2.'],
    [{ committed: 2, matched: 0, skippedDup: 0, excluded: 1, committedSumCents: 99 }, 'Committed 2 entries (+$0.99), excluded 1.'],
    [{ committed: 2, matched: 1, skippedDup: 0, excluded: 0, committedSumCents: 99 }, 'Committed 2 entries (+$0.99), matched 1 to an entry already in your register.'],
    [{ committed: 0, matched: 3, skippedDup: 1, excluded: 0, committedSumCents: 0 }, 'Committed 0 entries (+$0.00), matched 3 to entries already in your register, skipped 1 already imported.'],
  ])('%o reads %s', (result, text) => {
    expect(commitMessage(result, 'USD')).toBe(text);
  });

  it('offers and confirms the opening balance in the page currency', () => {
    expect(openingBalanceQuestion(100000, 'USD')).toBe(
      'This file shows the account held $1,000.00 before its first entry. Set that as the opening balance so your register matches the bank?',
    );
    expect(openingBalanceSetText(-2550, 'GBP')).toBe(' Opening balance set to \u2212£25.50.');
  });
});

describe('rollback texts', () => {
  it.each([
    [rollbackQuestion(4, 'may.csv'), 'Remove all 4 entries imported from "may.csv"? Your register returns to how it was before this import.'],
    [rollbackQuestion(1, 'one.ofx'), 'Remove all 1 entry imported from "one.ofx"? Your register returns to how it was before this import.'],
    [rolledBackFromFile({ deleted: 4, kept: 0, restored: 0 }, 'may.csv'), 'Rolled back 4 entries from may.csv.'],
    [rolledBackFromFile({ deleted: 1, kept: 0, restored: 0 }, 'may.csv'), 'Rolled back 1 entry from may.csv.'],
    [rolledBackFromFile({ deleted: 2, kept: 0, restored: 1 }, 'may.csv'), 'Rolled back 2 entries from may.csv, 1 matched entry put back as it was.'],
    [rolledBackChoice({ deleted: 3, kept: 1, restored: 0 }), 'Rolled back 3 entries, kept 1 you had edited.'],
    [rolledBackChoice({ deleted: 4, kept: 0, restored: 0 }), 'Rolled back 4 entries.'],
    [rolledBackChoice({ deleted: 0, kept: 1, restored: 2 }), 'Rolled back 0 entries, 2 matched entries put back as they were, kept 1 you had edited.'],
    [rollbackIntro(1, 4), '1 of 4 imported entries were changed by hand after the import. Choose what happens to them:'],
  ])('%s', (text, expected) => {
    expect(text).toBe(expected);
  });
});

describe('the import history', () => {
  it.each([
    ['staged', 'Awaiting review'],
    ['committed', 'Committed'],
    ['discarded', 'Discarded'],
    ['rolled_back', 'Rolled back'],
    ['archived', 'archived'],
    ['toString', 'toString'],
  ])('status %s reads %s', (status, text) => {
    expect(batchStatusText(status)).toBe(text);
  });

  it.each([
    ['a staged batch shows its parsed count', batch({}), '7'],
    ['a committed batch its committed count', batch({ status: 'committed', committedCount: 5, skippedDupCount: 0 }), '5'],
    ['with the duplicates it skipped', batch({ status: 'committed', committedCount: 5, skippedDupCount: 2 }), '5 (+2 dup)'],
    ['a rolled-back batch its parsed count', batch({ status: 'rolled_back', committedCount: 5, skippedDupCount: 2 }), '7'],
  ])('%s', (_, value, text) => {
    expect(batchEntriesText(value)).toBe(text);
  });

  it.each([
    ['staged with open issues', batch({ openIssueCount: 2 }), ' · 2 to review'],
    ['staged without', batch({}), ''],
    ['committed with a stale count', batch({ status: 'committed', openIssueCount: 1 }), ''],
  ])('the review note of a batch %s', (_, value, text) => {
    expect(openIssuesText(value)).toBe(text);
  });
});

describe('notes around staging', () => {
  it.each([
    ['••6789', 'Checking', 'Tip: this looks like account ••6789 — give it a name above.'],
    ['••6789', 'New account', 'Tip: this looks like account ••6789 — give it a name above.'],
    ['••6789', 'Savings', 'Tip: this looks like account ••6789 — give it a name above.'],
    ['••6789', 'Joint checking', null],
    ['••6789', 'checking', null],
    [undefined, 'Checking', null],
  ])('hint %s on an account named %s', (hint, name, text) => {
    expect(accountNameTip(hint, name)).toBe(text);
  });

  it.each([
    [1, 'Only a.csv was read; 1 other file was not read. Drop one statement at a time.'],
    [3, 'Only a.csv was read; 3 other files were not read. Drop one statement at a time.'],
  ])('a drop with %i more files', (others, text) => {
    expect(otherFilesNotRead('a.csv', others)).toBe(text);
  });

  it.each([
    [{ kind: 'reading', fileName: 'may.csv' } as const, 'Reading may.csv…'],
    [{ kind: 'committing' } as const, 'Committing…'],
    [{ kind: 'discarding' } as const, 'Discarding…'],
    [{ kind: 'rolling-back', batchId: 'b', fileName: 'may.csv' } as const, 'Rolling back may.csv…'],
    [{ kind: 'asking' } as const, null],
    [{ kind: 'acknowledging', issueId: 'i' } as const, null],
  ])('work %o reads %s', (work, text) => {
    expect(workText(work)).toBe(text);
  });
});

describe('the status line', () => {
  const done = { kind: 'ok', text: 'Import discarded — nothing was changed.' } as const;
  it.each([
    ['the last outcome while nothing runs', null, done, done],
    ['the running step with words', { kind: 'committing' } as const, done, { kind: 'busy', text: 'Committing…' }],
    ['the last outcome during a question', { kind: 'asking' } as const, done, done],
    ['nothing before the first step', null, null, null],
  ])('shows %s', (_, work, status, shown) => {
    expect(shownStatus(work, status)).toEqual(shown);
  });
});
