import { describe, expect, it } from 'vitest';
import { amountStyle, COMMA_DECIMAL, DOT_DECIMAL, groupedAmount, readAmount } from './amount-text';

describe('readAmount', () => {
  it.each([
    // dollars: "1,234.56"
    ['2,450.00', DOT_DECIMAL, 2450],
    ['98,000', DOT_DECIMAL, 98000],
    ['1,234,567.8', DOT_DECIMAL, 1234567.8],
    ['54.20', DOT_DECIMAL, 54.2],
    ['1234.5', DOT_DECIMAL, 1234.5],
    ['.5', DOT_DECIMAL, 0.5],
    ['12.', DOT_DECIMAL, 12],
    ['  7 ', DOT_DECIMAL, 7],
    ['$1,200', DOT_DECIMAL, 1200],
    ['MX$15', DOT_DECIMAL, 15],
    ['1 234.5', DOT_DECIMAL, 1234.5],
    ['1,5', DOT_DECIMAL, 1.5],
    // minus signs: hyphen, true minus, before or after the symbol
    ['-12.50', DOT_DECIMAL, -12.5],
    ['\u221212.50', DOT_DECIMAL, -12.5],
    ['-$3', DOT_DECIMAL, -3],
    ['$-3', DOT_DECIMAL, -3],
    ['+4', DOT_DECIMAL, 4],
    ['-0', DOT_DECIMAL, 0],
    // euros: "1.234,56"
    ['1.234,56', COMMA_DECIMAL, 1234.56],
    ['98.000', COMMA_DECIMAL, 98000],
    ['2450,5', COMMA_DECIMAL, 2450.5],
    ['54.20', COMMA_DECIMAL, 54.2],
    ['1 234,56 €', COMMA_DECIMAL, 1234.56],
    ['\u22121.000', COMMA_DECIMAL, -1000],
  ])('%j in the %j style reads %d', (text, style, value) => {
    expect(readAmount(text, style)).toBe(value);
  });

  it.each([
    ['', DOT_DECIMAL],
    ['abc', DOT_DECIMAL],
    ['1,23,456', DOT_DECIMAL],
    ['12,3456', DOT_DECIMAL],
    ['1.234,56', DOT_DECIMAL],
    ['1,234,56', DOT_DECIMAL],
    ['1e5', DOT_DECIMAL],
    ['0x10', DOT_DECIMAL],
    ['Infinity', DOT_DECIMAL],
    ['--5', DOT_DECIMAL],
    ['5-', DOT_DECIMAL],
    ['$', DOT_DECIMAL],
    ['1,234.56', COMMA_DECIMAL],
    ['1.23.4', COMMA_DECIMAL],
  ])('refuses %j in the %j style', (text, style) => {
    expect(readAmount(text, style)).toBeNull();
  });
});

describe('groupedAmount', () => {
  it.each([
    [2450, DOT_DECIMAL, '2,450'],
    [2450.5, DOT_DECIMAL, '2,450.50'],
    [0.125, DOT_DECIMAL, '0.125'],
    [-1234.56, DOT_DECIMAL, '\u22121,234.56'],
    [1234.56, COMMA_DECIMAL, '1.234,56'],
    [1e12, COMMA_DECIMAL, '1.000.000.000.000'],
    [0, DOT_DECIMAL, '0'],
  ])('%d in the %j style reads %s', (value, style, text) => {
    expect(groupedAmount(value, style)).toBe(text);
  });

  it('reads back what it writes', () => {
    for (const style of [DOT_DECIMAL, COMMA_DECIMAL]) {
      for (const value of [0.01, 12.5, 98000, -7654321.09]) expect(readAmount(groupedAmount(value, style), style)).toBe(value);
    }
  });
});

describe('amountStyle', () => {
  it.each([
    ['USD', DOT_DECIMAL],
    ['GBP', DOT_DECIMAL],
    ['MXN', DOT_DECIMAL],
    ['EUR', COMMA_DECIMAL],
    ['sek', COMMA_DECIMAL],
    ['', DOT_DECIMAL],
  ])('%s amounts are written in the %j style', (currency, style) => {
    expect(amountStyle(currency)).toBe(style);
  });
});
