import { describe, expect, it } from 'vitest';
import { inferDateOrder, parseStatementDate } from './dates';
import type { DateOrder } from './types';

describe('parseStatementDate', () => {
  it.each<[string, DateOrder, string | undefined]>([
    ['2024-01-05', 'mdy', '2024-01-05'],
    ['2024-1-5T10:00:00', 'dmy', '2024-01-05'],
    ['2024-02-29', 'mdy', '2024-02-29'],
    ['2000-02-29', 'mdy', '2000-02-29'],
    ['"2024-03-09"', 'mdy', '2024-03-09'],
    ['  05 Jan 2024 ', 'mdy', '2024-01-05'],
    ['5-JAN-24', 'mdy', '2024-01-05'],
    ['05 January 2024', 'dmy', '2024-01-05'],
    ['05 Foo 2024', 'mdy', undefined],
    ['03/04/2024', 'mdy', '2024-03-04'],
    ['03/04/2024', 'dmy', '2024-04-03'],
    ['3-4/24', 'dmy', '2024-04-03'],
    ['29/02/2024', 'dmy', '2024-02-29'],
    ['31 Dec 1999', 'dmy', '1999-12-31'],
    ['13/01/2024', 'mdy', undefined],
    ['01/32/2024', 'mdy', undefined],
    ['00/01/2024', 'dmy', undefined],
    ['1/15/024', 'mdy', '024-01-15'],
    ["1/15'24", 'mdy', undefined],
    ['2024/01/05', 'mdy', undefined],
    ['05.01.2024', 'dmy', undefined],
    ['20240105', 'mdy', undefined],
    ['', 'mdy', undefined],
  ])('reads %j (%s) as %s', (text, order, expected) => {
    expect(parseStatementDate(text, order)).toBe(expected);
  });

  // Each of these was once staged as written, a day that is on no calendar.
  it.each<[string, DateOrder]>([
    ['2024-13-45', 'mdy'],
    ['2024-02-30', 'dmy'],
    ['2023-02-29', 'mdy'],
    ['1900-02-29', 'mdy'],
    ['2024-04-31T09:00', 'mdy'],
    ['2024-00-10', 'mdy'],
    ['2024-01-00', 'mdy'],
    ['02/31/2024', 'mdy'],
    ['31/02/2024', 'dmy'],
    ['31/04/24', 'dmy'],
    ['29/02/2023', 'dmy'],
    ['30 Feb 2024', 'dmy'],
    ['31-JUN-24', 'mdy'],
    ['0 Jan 2024', 'mdy'],
  ])('refuses %j (%s), which is not a real calendar day', (text, order) => {
    expect(parseStatementDate(text, order)).toBeUndefined();
  });
});

describe('inferDateOrder', () => {
  it.each<[string[], DateOrder, DateOrder]>([
    [['13/01/2024', '02/01/2024'], 'mdy', 'dmy'],
    [['01/13/2024', '01/02/2024'], 'dmy', 'mdy'],
    [['01/13/2024', '13/01/2024'], 'mdy', 'mdy'],
    [['01/13/2024', '13/01/2024'], 'dmy', 'dmy'],
    [['01/02/2024', '2024-12-31', 'junk', ''], 'dmy', 'dmy'],
    [['"25/12/2024"'], 'mdy', 'dmy'],
    [[], 'mdy', 'mdy'],
  ])('settles %j with fallback %s as %s', (values, fallback, expected) => {
    expect(inferDateOrder(values, fallback)).toBe(expected);
  });
});
