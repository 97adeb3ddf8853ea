import { describe, expect, it } from 'vitest';
import { backlogPostedText, backlogPostingText, backlogText } from './backlog-text';

describe('the recurring backlog wording', () => {
  it.each([
    [0, null],
    [-1, null],
    [1, '1 due entry is still to post: each launch posts at most 120 per rule.'],
    [6_505, '6,505 due entries are still to post: each launch posts at most 120 per rule.'],
  ])('%i due reads %s', (due, text) => {
    expect(backlogText(due)).toBe(text);
  });

  it.each([
    [1, 'Posting 1 entry…', 'Posted 1 entry; the rules are up to date.'],
    [6_505, 'Posting 6,505 entries…', 'Posted 6,505 entries; the rules are up to date.'],
  ])('posting %i', (n, posting, posted) => {
    expect([backlogPostingText(n), backlogPostedText(n)]).toEqual([posting, posted]);
  });

  it.each([
    [6_505, 1_000, 'Posting 6,505 entries: 1,000 written (15%)'],
    // Never 100% while the write is still open.
    [6_505, 6_504, 'Posting 6,505 entries: 6,504 written (99%)'],
    [6_505, 6_505, 'Posting 6,505 entries: 6,505 written (100%)'],
  ])('posting %i with %i written', (due, posted, text) => {
    expect(backlogPostingText(due, posted)).toBe(text);
  });
});
