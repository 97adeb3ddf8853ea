import { describe, expect, it } from 'vitest';
import { sampleData, sampleHistory } from './sample-data';

describe('sampleHistory', () => {
  it('invents eight monthly points before the current month, oldest first, in cents', () => {
    const points = sampleHistory(new Date(2026, 2, 15, 9));
    expect(points.map((p) => p.date)).toEqual([
      '2025-07-01', '2025-08-01', '2025-09-01', '2025-10-01', '2025-11-01', '2025-12-01', '2026-01-01', '2026-02-01',
    ]);
    expect(points.map((p) => p.netWorthCents / 100)).toEqual([373500, 376200, 378900, 386100, 388800, 391500, 398700, 401400]);
  });
});

describe('sampleData', () => {
  it('returns a new document on every call', () => {
    const first = sampleData();
    first.banking.transactions.chk1.pop();
    first.profile.age = 1;
    expect(sampleData().banking.transactions.chk1).toHaveLength(21);
    expect(sampleData().profile.age).toBe(47);
  });

  it('leaves only t2 and t7 uncleared', () => {
    const all = Object.values(sampleData().banking.transactions).flat();
    expect(all).toHaveLength(25);
    expect(all.filter((e) => !e.cleared).map((e) => e.id)).toEqual(['t2', 't7']);
  });
});
