import { beforeEach, describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../engine/money-format';
import type { Goal } from '../../model/records';
import { goalProgressText, loanTiles, savedGoalMessage } from './goals-text';

beforeEach(() => setDisplayCurrency('USD'));

function goal(currentCents: number, targetCents: number, deadlineYear: number | null): Goal {
  return { id: 'g', label: 'Goal', currentCents, targetCents, deadlineYear };
}

describe('goalProgressText', () => {
  it.each([
    [goal(250_000, 1_000_000, 2028), '$2,500 of $10,000 · 25% — by 2028'],
    [goal(250_000, 1_000_000, null), '$2,500 of $10,000 · 25%'],
    [goal(50_000, 0, null), '$500 of $0 · 0%'],
    [goal(1_500_000, 1_000_000, 2030), '$15,000 of $10,000 · 100% — by 2030'],
    [goal(200_000, 300_000, null), '$2,000 of $3,000 · 67%'],
    [goal(0, 1_000_000, 2027), '$0 of $10,000 · 0% — by 2027'],
  ])('%o reads %s', (g, text) => {
    expect(goalProgressText(g)).toBe(text);
  });

  it('writes amounts in the home currency', () => {
    setDisplayCurrency('EUR');
    expect(goalProgressText(goal(100_000, 400_000, null))).toBe('€1,000 of €4,000 · 25%');
  });
});

describe('loanTiles', () => {
  const tiles = (price: number, down: number, rate: number, months: number) =>
    loanTiles({ price, down, rate, months }).map((t) => [t.caption, t.value, t.sub]);

  it('prices the opening mortgage', () => {
    expect(tiles(350_000, 70_000, 6.5, 360)).toEqual([
      ['Monthly payment', '$1,769.79', 'on $280,000 financed'],
      ['Total interest', '$357,125', 'over 360 months'],
      ['All-in cost', '$707,125', 'down payment + every payment'],
    ]);
  });

  it('says a figure beyond the money limit is more than it, never a row of digits', () => {
    expect(tiles(1e12, 0, 50, 1200)).toEqual([
      ['Monthly payment', '$41,666,666,666.67', 'on $1,000,000,000,000 financed'],
      ['Total interest', 'More than $1,000,000,000,000', 'over 1200 months'],
      ['All-in cost', 'More than $1,000,000,000,000', 'down payment + every payment'],
    ]);
  });

  it('prices the typical car loan', () => {
    expect(tiles(35_000, 5_000, 7, 60)[0]).toEqual(['Monthly payment', '$594.04', 'on $30,000 financed']);
  });

  it('finances nothing when the down payment exceeds the price: the all-in cost is the down payment', () => {
    expect(tiles(20_000, 25_000, 7, 60)).toEqual([
      ['Monthly payment', '$0.00', 'on $0 financed'],
      ['Total interest', '$0', 'over 60 months'],
      ['All-in cost', '$25,000', 'down payment + every payment'],
    ]);
  });

  it('spreads an interest-free loan evenly', () => {
    expect(tiles(12_000, 0, 0, 12).slice(0, 2)).toEqual([
      ['Monthly payment', '$1,000.00', 'on $12,000 financed'],
      ['Total interest', '$0', 'over 12 months'],
    ]);
  });
});

describe('savedGoalMessage', () => {
  it('names the goal in double quotation marks and its amount', () => {
    expect(savedGoalMessage('House down payment', 70_000)).toBe('Added "House down payment" as a $70,000 goal.');
  });
});
