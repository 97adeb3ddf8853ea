import { describe, expect, it } from 'vitest';
import { type AmountForms, type DecimalMark, parseStatementAmount } from './amounts';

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
    ['1,000,000,000,000.00', 1e12],
    ['(1000000000000)', -1e12],
  ])('reads %s as %d', (text, expected) => {
    expect(parseStatementAmount(text)).toBe(expected);
  });

  it.each([
    '', 'CR', '()', '-', '.50', 'n/a',
    // Beyond what money can be: a 400-digit field once became Infinity cents.
    '9'.repeat(400), `-${'9'.repeat(400)}`, '1000000000000.01', '(1,000,000,000,001)',
  ])('finds no usable number in %j', (text) => {
    expect(parseStatementAmount(text)).toBeUndefined();
  });

  // A number written with an exponent or a hex prefix is no amount; the first reader read its digits.
  it.each<[string, number]>([
    ['1e400', 1400],
    ['1e3', 13],
    ['-1E+3', -1],
    ['2.5e-3', 2.5],
    ['0x10', 10],
    ['(0X1F)', -1],
  ])('refuses %s, which the former forms read as %d', (text, former) => {
    expect(parseStatementAmount(text)).toBeUndefined();
    expect(parseStatementAmount(text, undefined, 'former' satisfies AmountForms)).toBe(former);
  });

  it.each([
    ['12.50EUR', 12.5],
    ['EUR 12.50', 12.5],
    ['10 x 2', 102],
  ])('reads %s, where a letter follows or precedes the digits, as %d', (text, expected) => {
    expect(parseStatementAmount(text)).toBe(expected);
  });

  // A decimal mark the reader was told (a column mapping says which) overrides the guess.
  it.each<[string, DecimalMark, number | undefined]>([
    ['1,234', ',', 1.234],
    ['1,234', '.', 1234],
    ['1.234', ',', 1234],
    ['1.234,5', ',', 1234.5],
    ['(45,00)', ',', -45],
    ['12,50-', ',', 12.5],
    ['1.234.567', ',', 1234567],
    ['1,234,567.891', '.', 1234567.891],
    ['-7', ',', -7],
    ['n/a', ',', undefined],
    // Plain forms, read without the general normalising: the mark still decides.
    ['-5,00', '.', -500],
    ['-5.00', ',', -500],
    ['-5,00', ',', -5],
    ['+5.', '.', 5],
    ['5,123', ',', 5.123],
  ])('reads %s with the decimal mark %j as %d', (text, decimalMark, expected) => {
    expect(parseStatementAmount(text, decimalMark)).toBe(expected);
  });

  it.each<[string, string, number | undefined]>([
    ['amount characters among a million letters', `${'ab'.repeat(500_000)}-1${'x,'.repeat(500_000)}2,5`, -12.5],
    ['a million letters and commas', 'ab,'.repeat(1_000_000), undefined],
    ['parentheses around a long run of them', `${'('.repeat(100_000)}7${')'.repeat(100_000)}`, -7],
  ])('reads %s', (_, text, expected) => {
    expect(parseStatementAmount(text)).toBe(expected);
  });
});
