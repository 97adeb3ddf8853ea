import { afterEach, describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../engine/money-format';
import {
  AGE,
  checkNumber,
  fieldText,
  MONEY,
  PERCENT,
  PHASE_PERCENT,
  planToAge,
  RATE,
  RATE_OR_ZERO,
  RETURN_PERCENT,
  SIGNED_MONEY,
  wholeCount,
  YEAR,
  type NumberRule,
} from './number-rules';

describe('checkNumber', () => {
  // [rule name, rule, text, accepted value or undefined when refused]
  const cases: [string, NumberRule, string, number | undefined][] = [
    ['age', AGE, '47', 47],
    ['age', AGE, ' 18 ', 18],
    ['age', AGE, '110', 110],
    ['age', AGE, '17', undefined],
    ['age', AGE, '111', undefined],
    ['age', AGE, '-5', undefined],
    ['age', AGE, '47.5', 47.5],
    ['age', AGE, '66.5', 66.5],
    ['age', AGE, '110.5', undefined],
    ['age', AGE, 'NaN', undefined],
    ['age', AGE, '', undefined],
    ['age', AGE, 'abc', undefined],
    ['age', AGE, '12abc', undefined],
    ['age', AGE, '0x30', undefined],
    ['age', AGE, 'Infinity', undefined],
    ['age', AGE, '4.7e1', 47],
    ['plan-to age at 47', planToAge(47), '48', 48],
    ['plan-to age at 47', planToAge(47), '120', 120],
    ['plan-to age at 47', planToAge(47), '47', undefined],
    ['plan-to age at 47', planToAge(47), '40', undefined],
    ['plan-to age at 47', planToAge(47), '100000', undefined],
    ['plan-to age at 47', planToAge(47), '121', undefined],
    ['return %', RETURN_PERCENT, '-50', -50],
    ['return %', RETURN_PERCENT, '\u22122.5', -2.5],
    ['return %', RETURN_PERCENT, '50.01', undefined],
    ['percent', PERCENT, '0', 0],
    ['percent', PERCENT, '-0', 0],
    ['percent', PERCENT, '100', 100],
    ['percent', PERCENT, '-3', undefined],
    ['percent', PERCENT, '110', undefined],
    ['phase %', PHASE_PERCENT, '110', 110],
    ['phase %', PHASE_PERCENT, '200', 200],
    ['phase %', PHASE_PERCENT, '300', 300],
    ['phase %', PHASE_PERCENT, '301', undefined],
    ['phase %', PHASE_PERCENT, '-1', undefined],
    ['phase %', PHASE_PERCENT, 'lots', undefined],
    ['money', MONEY, '72000.50', 72000.5],
    ['money', MONEY, '1,000,000,000,000', 1e12],
    ['money', MONEY, '1,000,000,000,000.01', undefined],
    ['money', MONEY, '2,450.00', 2450],
    ['money', MONEY, '98,000', 98000],
    ['money', MONEY, '1e3', undefined],
    ['money', MONEY, '-1', undefined],
    ['signed money', SIGNED_MONEY, '-250000', -250000],
    ['signed money', SIGNED_MONEY, '\u22122,000,000,000,000', undefined],
    ['signed money', SIGNED_MONEY, '\u22121,250.5', -1250.5],
    ['rate', RATE, '1.27', 1.27],
    ['rate', RATE, '0', undefined],
    ['rate', RATE, '-1.5', undefined],
    ['rate', RATE, '999999.99', 999999.99],
    ['rate', RATE, '1e6', undefined],
    ['rate', RATE, '1e9', undefined],
    ['rate or zero', RATE_OR_ZERO, '0', 0],
    ['rate or zero', RATE_OR_ZERO, '0.73', 0.73],
    ['rate or zero', RATE_OR_ZERO, '-1.5', undefined],
    ['year', YEAR, '2040', 2040],
    ['year', YEAR, '1899', undefined],
    ['year', YEAR, '2031.4', 2031],
    ['year', YEAR, '2031.5', 2032],
    ['year', YEAR, '1899.5', 1900],
    ['year', YEAR, '1899.4', undefined],
    ['year', YEAR, '9999.5', undefined],
    ['year', YEAR, '-2031', undefined],
    ['year', YEAR, '', undefined],
    ['year', YEAR, 'next year', undefined],
    ['runs', wholeCount(250, 5000), '1000', 1000],
    ['runs', wholeCount(250, 5000), '5001', undefined],
  ];

  it.each(cases)('%s: "%s"', (_, rule, text, expected) => {
    const check = checkNumber(text, rule);
    expect(check).toEqual(expected === undefined ? { ok: false, reason: rule.reason } : { ok: true, value: expected });
  });

  it('says in one line what to enter', () => {
    expect([AGE, planToAge(47), RETURN_PERCENT, MONEY, RATE, RATE_OR_ZERO, wholeCount(250, 5000)].map((r) => r.reason)).toEqual([
      'Enter an age between 18 and 110.',
      'Enter an age above 47, up to 120.',
      'Enter a percentage between \u221250 and 50.',
      'Enter an amount between 0 and 1,000,000,000,000.',
      'Enter a rate above 0 and below 1,000,000.',
      'Enter a rate below 1,000,000, or 0 for no rate yet.',
      'Enter a whole number between 250 and 5,000.',
    ]);
  });

  it('takes a plan-to age above a current age that is not a whole number or not a number', () => {
    expect(checkNumber('48', planToAge(47.5))).toEqual({ ok: true, value: 48 });
    expect(checkNumber('19', planToAge(Number.NaN))).toEqual({ ok: true, value: 19 });
  });
});

describe('money in the home currency\'s style', () => {
  afterEach(() => setDisplayCurrency('USD'));

  it('reads and writes euros as "1.234,56" and names the range so', () => {
    setDisplayCurrency('EUR');
    expect(checkNumber('1.234,56', MONEY)).toEqual({ ok: true, value: 1234.56 });
    expect(checkNumber('98.000', MONEY)).toEqual({ ok: true, value: 98000 });
    expect(checkNumber('1,234.56', MONEY)).toEqual({ ok: false, reason: 'Enter an amount between 0 and 1.000.000.000.000.' });
    expect(checkNumber('x', SIGNED_MONEY)).toEqual({
      ok: false,
      reason: 'Enter an amount between \u22121.000.000.000.000 and 1.000.000.000.000.',
    });
    expect(fieldText(2450.5, MONEY)).toBe('2.450,50');
  });

  it('names the range of dollars as the rule says it', () => {
    expect(checkNumber('-1', MONEY)).toEqual({ ok: false, reason: MONEY.reason });
    expect(checkNumber('', SIGNED_MONEY)).toEqual({ ok: false, reason: SIGNED_MONEY.reason });
    expect(fieldText(98000, MONEY)).toBe('98,000');
    expect(fieldText(98000, YEAR)).toBe('98000');
  });
});
