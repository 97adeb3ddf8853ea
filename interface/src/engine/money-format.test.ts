import { afterEach, describe, expect, it } from 'vitest';
import { formatHomeMoney, formatHomeMoneyExact, formatMoney, formatMoneyExact, setDisplayCurrency } from './money-format';

const NBSP = '\u00a0';

afterEach(() => setDisplayCurrency('USD'));

describe('money text', () => {
  it.each([
    ['USD', 1234.5, '$1,235', '$1,234.50'],
    ['USD', -1234.5, '\u2212$1,235', '\u2212$1,234.50'],
    ['USD', undefined, '$0', '$0.00'],
    ['USD', Number.NaN, '$0', '$0.00'],
    ['USD', -0.4, '$0', '\u2212$0.40'],
    ['EUR', 3.456, '€3', '€3.46'],
    ['GBP', 1e6, '£1,000,000', '£1,000,000.00'],
    ['CAD', 1500, 'CA$1,500', 'CA$1,500.00'],
    ['AUD', 2.5, 'A$3', 'A$2.50'],
    ['MXN', -99.995, '\u2212MX$100', '\u2212MX$100.00'],
    ['XYZ', 1234.5, `XYZ${NBSP}1,235`, `XYZ${NBSP}1,234.50`],
    ['GB', 1234.5, 'GB1235', 'GB1234.50'],
  ])('%s %s reads %s and %s', (code, amount, whole, exact) => {
    expect(formatMoney(code, amount)).toBe(whole);
    expect(formatMoneyExact(code, amount)).toBe(exact);
  });

  it('writes the display currency for an empty code and in the home formatters', () => {
    setDisplayCurrency('EUR');
    expect([formatMoney('', 10), formatHomeMoney(10), formatHomeMoneyExact(10)]).toEqual(['€10', '€10', '€10.00']);
    setDisplayCurrency('');
    expect(formatHomeMoney(10)).toBe('$10');
  });

  it('falls back to "$" and plain digits when the home currency is malformed', () => {
    setDisplayCurrency('DOLLARS');
    expect([formatHomeMoney(1234.5), formatHomeMoneyExact(1234.5), formatMoney('', 2.5)]).toEqual(['$1235', '$1234.50', '$3']);
  });
});
