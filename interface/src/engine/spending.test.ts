import { describe, expect, it } from 'vitest';
import type { BankTransaction } from '../model/records';
import { convertRegisters } from './net-worth';
import { sampleSnapshot } from './sample-household.fixture';
import { mulberry32 } from './random';
import { spendingCheck, spendingFromRegister, type SpendingEstimate } from './spending';

let nextId = 0;
function entry(accountId: string, date: string, type: 'debit' | 'credit', amountCents: number): BankTransaction {
  return { id: String(++nextId), accountId, date, descr: '', memo: '', type, amountCents, cleared: true, importId: null };
}

/** Five 100.00 debits in chk spread from the 1st to the given day of January 2026. */
function fiveDebits(lastDay: number): BankTransaction[] {
  return [1, 2, 3, 4, lastDay].map((d) => entry('chk', `2026-01-${String(d).padStart(2, '0')}`, 'debit', 10000));
}

describe('spendingFromRegister', () => {
  it('estimates the sample household’s spending and compares it with the plan', () => {
    const estimate = spendingFromRegister(convertRegisters(sampleSnapshot()))!;
    expect(estimate).toEqual({ monthlyCents: 330307, days: 71, debitCount: 15, transferPairs: 3 });
    const check = spendingCheck(estimate, 72000);
    expect(check.annual).toBe(39637);
    // 72,000 is 81.65 % more than the 39,637 the register shows.
    expect(check.gap).toBeCloseTo(81.65, 2);
    expect(spendingCheck(estimate, 0).gap).toBeUndefined();
  });

  it.each([
    ['three days later', '2026-01-14', 1],
    ['four days later', '2026-01-15', 0],
  ])('pairs a transfer whose credit lands %s: %s pairs', (_name, creditDate, pairs) => {
    const register = {
      chk: [...fiveDebits(28), entry('chk', '2026-01-11', 'debit', 50000)],
      sav: [entry('sav', creditDate, 'credit', 50000)],
    };
    expect(spendingFromRegister(register)).toMatchObject({ transferPairs: pairs, debitCount: 6 - pairs });
  });

  it('pairs each credit once, first in list order, and never within one account or across amounts', () => {
    const register = {
      chk: [
        ...fiveDebits(28),
        entry('chk', '2026-01-10', 'debit', 700),
        entry('chk', '2026-01-11', 'debit', 700),
        entry('chk', '2026-01-12', 'debit', 900),
        entry('chk', '2026-01-12', 'credit', 900),
      ],
      sav: [entry('sav', '2026-01-10', 'credit', 700), entry('sav', '2026-01-12', 'credit', 700), entry('sav', '2026-01-12', 'credit', 901)],
    };
    // Both 700 debits find a credit (the second takes the one the first left); the 900 stays spending.
    expect(spendingFromRegister(register)).toMatchObject({ transferPairs: 2, debitCount: 6 });
  });

  it('counts 27 days as too short and 28 as enough, widened by paired entries', () => {
    expect(spendingFromRegister({ chk: fiveDebits(27) })).toBeUndefined();
    expect(spendingFromRegister({ chk: fiveDebits(28) })).toMatchObject({ days: 28, debitCount: 5 });
    const widened = {
      chk: [...fiveDebits(27), entry('chk', '2026-01-27', 'debit', 333)],
      sav: [entry('sav', '2026-01-28', 'credit', 333)],
    };
    expect(spendingFromRegister(widened)).toMatchObject({ days: 28, transferPairs: 1, monthlyCents: Math.round(50000 / (28 / 30.44)) });
  });

  it('needs five counted debits and some entries', () => {
    expect(spendingFromRegister({ chk: fiveDebits(28).slice(1) })).toBeUndefined();
    expect(spendingFromRegister({})).toBeUndefined();
  });

  it('compares converted amounts, so a cross-currency transfer pairs only on equal home cents', () => {
    const snapshot = sampleSnapshot();
    snapshot.txns = {
      chk1: [...fiveDebits(28).map((e) => ({ ...e, accountId: 'chk1' })), entry('chk1', '2026-01-10', 'debit', 12700)],
      gbp1: [entry('gbp1', '2026-01-10', 'credit', 10000)],
    };
    expect(spendingFromRegister(convertRegisters(snapshot))).toMatchObject({ transferPairs: 1 });
    expect(spendingFromRegister(snapshot.txns)).toMatchObject({ transferPairs: 0 });
  });
});

describe('spendingFromRegister transfer matching', () => {
  /** The rule read plainly: each debit, in list order, takes the first free matching credit of all. */
  function pairsByScanningAll(register: Record<string, BankTransaction[]>): number {
    const all = Object.values(register).flat();
    const noon = (e: BankTransaction) => new Date(`${e.date}T12:00:00`).getTime();
    const credits = all.filter((e) => e.type === 'credit');
    const taken = new Set<BankTransaction>();
    let pairs = 0;
    for (const debit of all.filter((e) => e.type === 'debit')) {
      const credit = credits.find(
        (c) => !taken.has(c) && c.accountId !== debit.accountId && c.amountCents === debit.amountCents && Math.abs(noon(c) - noon(debit)) <= 3 * 86_400_000,
      );
      if (credit) {
        taken.add(credit);
        pairs++;
      }
    }
    return pairs;
  }

  it('pairs as a scan of every credit would, on registers crowded with equal amounts', () => {
    const random = mulberry32(16);
    for (let round = 0; round < 40; round++) {
      // Debits of odd cents on the first and last day give the estimate its span; they pair with nothing.
      const register: Record<string, BankTransaction[]> = {
        a: [entry('a', '2026-02-01', 'debit', 1), entry('a', '2026-03-31', 'debit', 3)],
        b: [],
        c: [],
      };
      for (let i = 0; i < 60; i++) {
        const account = ['a', 'b', 'c'][Math.floor(random() * 3)];
        const date = new Date(2026, 1, 1 + Math.floor(random() * 58));
        const day = `2026-${String(date.getMonth() + 1).padStart(2, '0')}-${String(date.getDate()).padStart(2, '0')}`;
        // Four amounts only, so most debits meet several candidate credits.
        register[account].push(entry(account, day, random() < 0.5 ? 'debit' : 'credit', 100 * (1 + Math.floor(random() * 4))));
      }
      for (const list of Object.values(register)) list.sort((x, y) => x.date.localeCompare(y.date));
      const estimate = spendingFromRegister(register)!;
      expect(estimate.transferPairs).toBe(pairsByScanningAll(register));
      expect(estimate.transferPairs).toBeGreaterThan(0);
    }
  });
});

describe('spendingCheck', () => {
  const estimate = (days: number, debitCount: number, monthlyCents = 330307): SpendingEstimate => ({
    monthlyCents,
    days,
    debitCount,
    transferPairs: 0,
  });

  it.each([
    [72000, 81.65],
    [20000, -49.54],
    [39637, 0],
  ])('measures a plan of %d against the register figure: %d %', (planned, gap) => {
    expect(spendingCheck(estimate(90, 40), planned).gap).toBeCloseTo(gap, 2);
  });

  it.each([
    [59, 40, true],
    [60, 19, true],
    [60, 20, false],
  ])('a register of %d days and %d entries is thin: %s', (days, debits, thin) => {
    expect(spendingCheck(estimate(days, debits), 72000).thin).toBe(thin);
  });

  it('has no gap when the register shows no spending', () => {
    expect(spendingCheck(estimate(90, 40, 0), 72000).gap).toBeUndefined();
  });
});
