import { describe, expect, it } from 'vitest';
import { recordCurrency, recordCurrencyOptions, withCurrency } from './record-currency';

describe('recordCurrency', () => {
  it.each([
    [undefined, 'USD', 'USD'],
    ['', 'USD', 'USD'],
    ['GBP', 'USD', 'GBP'],
    ['USD', 'USD', 'USD'],
  ])('%j under home %s reads %s', (code, home, shown) => {
    expect(recordCurrency(code, home)).toBe(shown);
  });
});

describe('withCurrency', () => {
  type Lot = { id: string; ticker: string; currency?: string };
  const lot: Lot = { id: 'l1', ticker: 'VOO', currency: 'GBP' };
  it.each<[string, Lot, string, Lot]>([
    ['the home code removes the currency', lot, 'USD', { id: 'l1', ticker: 'VOO' }],
    ['another code is stored', lot, 'EUR', { id: 'l1', ticker: 'VOO', currency: 'EUR' }],
    ['a record without one gains it', { id: 'l1', ticker: 'VOO' }, 'GBP', { id: 'l1', ticker: 'VOO', currency: 'GBP' }],
    ['an empty choice stores none', lot, '', { id: 'l1', ticker: 'VOO' }],
  ])('%s', (_name, record, chosen, expected) => {
    const next = withCurrency(record, chosen, 'USD');
    expect(next).toEqual(expected);
    expect('currency' in next).toBe('currency' in expected);
  });
});

describe('recordCurrencyOptions', () => {
  it.each([
    ['USD', undefined, ['USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']],
    ['CHF', undefined, ['CHF', 'USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']],
    ['USD', 'JPY', ['USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN', 'JPY']],
    ['USD', 'GBP', ['USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']],
  ])('home %s with record code %j offers %j', (home, code, codes) => {
    expect(recordCurrencyOptions(home, code).map((o) => o.code)).toEqual(codes);
  });
});
