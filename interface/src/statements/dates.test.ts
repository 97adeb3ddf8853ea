import { describe, expect, it } from 'vitest';
import { dateReader, inferDateOrder, parseStatementDate } from './dates';
import type { DateOrder } from './types';
import { formerYear, yearNear } from './year-window';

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
    ['', 'mdy', undefined],
  ])('reads %j (%s) as %s', (text, order, expected) => {
    expect(parseStatementDate(text, order)).toBe(expected);
  });

  // Forms of banks' own exports: read with every form, refused with the original forms only.
  it.each<[string, DateOrder, string]>([
    ['20240115', 'mdy', '2024-01-15'],
    ['"20200213"', 'dmy', '2020-02-13'],
    ['15.01.2024', 'mdy', '2024-01-15'],
    ['05.01.2024', 'mdy', '2024-01-05'],
    ['22.02.18', 'mdy', '2018-02-22'],
    ['2024/01/15', 'dmy', '2024-01-15'],
    ['2012/3/22', 'mdy', '2012-03-22'],
    ['2025.12.04', 'mdy', '2025-12-04'],
    ['2019.04.19.', 'mdy', '2019-04-19'],
    ['2013/01/17 10:30', 'mdy', '2013-01-17'],
    ['Jan 15, 2024', 'dmy', '2024-01-15'],
    ['January 5 2024', 'mdy', '2024-01-05'],
    ['Sept. 30, 2024', 'mdy', '2024-09-30'],
  ])('reads the bank form %j (%s) as %s', (text, order, expected) => {
    expect(parseStatementDate(text, order)).toBe(expected);
    expect(parseStatementDate(text, order, 'original')).toBeUndefined();
  });

  it.each<[string, DateOrder]>([
    ['20241301', 'mdy'],
    ['31.02.2024', 'dmy'],
    ['2024/02/30', 'mdy'],
    ['Feb 30, 2024', 'mdy'],
    ['Foo 15, 2024', 'mdy'],
    ['2024/01-15', 'mdy'],
    ['15.01.224', 'dmy'],
    ['202401155', 'mdy'],
  ])('refuses %j (%s), a bank form gone wrong', (text, order) => {
    expect(parseStatementDate(text, order)).toBeUndefined();
  });

  it('reads every date the original forms read the same way with every form', () => {
    const samples = ['2024-01-05', '2024-1-5T10:00', '05 Jan 2024', '5-JAN-24', '03/04/2024', '3-4/24', '1/15/024', '13/01/2024'];
    for (const order of ['dmy', 'mdy'] as const) {
      for (const text of samples) expect([text, parseStatementDate(text, order)]).toEqual([text, parseStatementDate(text, order, 'original')]);
    }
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

describe('two-digit years', () => {
  // Seen from 2026-12-18: the hundred years from 1937 to 2036.
  const nearToday = (digits: string): string => yearNear(digits, '2026-12-18');
  it.each<[string, DateOrder, string]>([
    ['10/11/97', 'mdy', '1997-10-11'],
    ['05 Jan 24', 'dmy', '2024-01-05'],
    ['31.12.99', 'mdy', '1999-12-31'],
    ['1-2-36', 'dmy', '2036-02-01'],
    ['1-2-37', 'dmy', '1937-02-01'],
    ['29/02/00', 'dmy', '2000-02-29'],
  ])('reads %j (%s) as %s', (text, order, expected) => {
    expect(parseStatementDate(text, order, 'all', nearToday)).toBe(expected);
  });

  it('read the first way put every two-digit year in the 2000s', () => {
    expect(parseStatementDate('10/11/97', 'mdy', 'all', formerYear)).toBe('2097-10-11');
  });
});

describe('dateReader', () => {
  it('reads each text as parseStatementDate does, however often it comes back and however many others come between', () => {
    // More different texts than the reader keeps, dates and non-dates, each read three times.
    const texts = Array.from({ length: 12_000 }, (_, at) => (at % 3 === 2 ? `day ${at}` : `${(at % 31) + 1}/${(at % 13) + 1}/${1990 + (at % 40)}`));
    for (const forms of ['all', 'original'] as const) {
      const read = dateReader('dmy', forms, formerYear);
      const readings = [...texts, ...texts, ...texts.slice(0, 50)].map((text) => read(text));
      expect(readings).toEqual([...texts, ...texts, ...texts.slice(0, 50)].map((text) => parseStatementDate(text, 'dmy', forms, formerYear)));
    }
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
