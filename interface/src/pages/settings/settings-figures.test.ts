import { describe, expect, it } from 'vitest';
import { restateRates } from './settings-figures';

describe('re-stating the rates for a new home currency', () => {
  it.each([
    [
      'through the new home currency rate',
      { GBP: 1.27, EUR: 1.08 },
      'EUR',
      { GBP: 1.175925926, USD: 0.9259259259 },
      'Exchange rates are now stated in EUR, each re-worked through 1 EUR = 1.08 USD.',
    ],
    [
      'keeping a code without a rate without one',
      { GBP: 0, EUR: 0.5 },
      'EUR',
      { GBP: 0, USD: 2 },
      'Exchange rates are now stated in EUR, each re-worked through 1 EUR = 0.5 USD.',
    ],
  ])('%s', (_, rates, home, expected, note) => {
    const result = restateRates(rates, 'USD', home);
    expect(result).toEqual({ rates: expected, restated: true, note });
  });

  it('gives back the typed rates after switching there and back', () => {
    const there = restateRates({ GBP: 1.27, EUR: 1.08, CAD: 0.73 }, 'USD', 'EUR');
    expect(there.rates.GBP).toBeCloseTo(1.1759, 4);
    expect(there.rates.USD).toBeCloseTo(0.9259, 4);
    expect(restateRates(there.rates, 'EUR', 'USD').rates).toEqual({ GBP: 1.27, EUR: 1.08, CAD: 0.73 });
  });

  it.each([
    ['no rates at all', undefined],
    ['no rate for the new home', { GBP: 1.27 }],
    ['a rate of 0 for the new home', { GBP: 1.27, EUR: 0 }],
    ['a negative rate for the new home', { GBP: 1.27, EUR: -1.5 }],
  ])('keeps the rates and says why totals may be off with %s', (_, rates) => {
    expect(restateRates(rates, 'USD', 'EUR')).toEqual({
      rates: { ...rates },
      restated: false,
      note:
        'EUR had no exchange rate, so the rates were kept as they were: they still say what each currency is ' +
        'worth in USD, and totals may be off until you update them below.',
    });
  });

  it('changes nothing when the home currency stays', () => {
    expect(restateRates({ GBP: 1.27 }, 'USD', 'USD')).toEqual({ rates: { GBP: 1.27 }, restated: true, note: '' });
  });

  it('quotes a rate far beyond any currency readably in its note', () => {
    expect(restateRates({ ZWL: 1e300 }, 'USD', 'ZWL').note).toBe(
      'Exchange rates are now stated in ZWL, each re-worked through 1 ZWL = 1e+300 USD.',
    );
  });
});
