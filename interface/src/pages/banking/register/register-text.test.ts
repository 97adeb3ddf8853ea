import { describe, expect, it } from 'vitest';
import { pagingText, shownSummary } from './register-text';

describe('register texts', () => {
  it.each([
    [0, 0, 'USD', '0 entries · +$0.00'],
    [1, -1250, 'USD', '1 entry · \u2212$12.50'],
    [20000, 123456789, 'EUR', '20,000 entries · +€1,234,567.89'],
  ])('%i shown summing %i cents in %s', (count, cents, currency, text) => {
    expect(shownSummary(count, cents, currency)).toBe(text);
  });

  it('says which rows a long list shows', () => {
    expect(pagingText(100, 20000, true)).toBe('Showing the newest 100 of 20,000 entries');
    expect(pagingText(200, 271, false)).toBe('Showing the first 200 of 271 entries');
  });
});
