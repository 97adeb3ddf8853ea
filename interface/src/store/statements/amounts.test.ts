import { describe, expect, it } from 'vitest';
import { parseStatementAmount } from './amounts';

describe('parseStatementAmount', () => {
  it.each([
    ['$1,234.56', 1234.56],
    ['(45.00)', -45],
    ['-45.00', -45],
    ['45.00 CR', 45],
    ['12.50-', 12.5],
    ['+7', 7],
    ['1,234', 1234],
    ['12,500', 12500],
    ['1,234,567.8', 1234567.8],
    // Decimal commas: the last comma with one or two digits after it is the decimal point.
    ['1.234,56', 1234.56],
    ['-12,50', -12.5],
    ['(45,00)', -45],
    ['12,5', 12.5],
    ['1.234.567,89 €', 1234567.89],
    ['12,50-', 12.5],
    ['0.004', 0.004],
  ])('reads %s as %d', (text, expected) => {
    expect(parseStatementAmount(text)).toBe(expected);
  });

  it.each(['', 'CR', '()', '-', '.50', 'n/a'])('finds no number in %j', (text) => {
    expect(parseStatementAmount(text)).toBeUndefined();
  });
});
