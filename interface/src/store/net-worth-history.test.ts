import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { openStore } from './store';

describe('the net-worth history', () => {
  it('keeps one point per date, the latest recording winning, earliest date first', async () => {
    const store = await openStore(openNodeSqlite());
    await store.recordNetWorthSnapshot('2024-02-01', 500);
    await store.recordNetWorthSnapshot('2024-01-01', 100);
    await store.recordNetWorthSnapshot('2024-02-01', 700);
    expect(await store.listNetWorthSnapshots()).toEqual([
      { date: '2024-01-01', netWorthCents: 100 },
      { date: '2024-02-01', netWorthCents: 700 },
    ]);
  });

  it.each([
    [2.5, 3],
    [-2.5, -2],
    [-0.4, 0],
    [1234.49, 1234],
  ])('stores %s cents as %s', async (value, stored) => {
    const store = await openStore(openNodeSqlite());
    await store.recordNetWorthSnapshot('2024-01-01', value);
    expect(await store.listNetWorthSnapshots()).toEqual([{ date: '2024-01-01', netWorthCents: stored }]);
  });
});

describe('a total that is not a number', () => {
  it.each([[Infinity], [-Infinity], [Number.NaN]])('of %s is refused and leaves the day as it was', async (value) => {
    const store = await openStore(openNodeSqlite());
    await store.recordNetWorthSnapshot('2024-01-01', 100);
    await expect(store.recordNetWorthSnapshot('2024-01-01', value)).rejects.toThrow(RangeError);
    expect(await store.listNetWorthSnapshots()).toEqual([{ date: '2024-01-01', netWorthCents: 100 }]);
  });
});
