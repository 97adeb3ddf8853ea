// Entry times are local noons, so the zone matters: fix one with daylight saving.
const previousZone = process.env.TZ;
process.env.TZ = 'America/New_York';

import { afterAll, describe, expect, it } from 'vitest';
import type { BankTransaction } from '../model/records';
import { spendingFromRegister } from './spending';

afterAll(() => {
  if (previousZone === undefined) delete process.env.TZ;
  else process.env.TZ = previousZone;
});

function entry(accountId: string, date: string, type: 'debit' | 'credit', amountCents: number): BankTransaction {
  return { id: `${accountId}${date}${type}`, accountId, date, descr: '', memo: '', type, amountCents, cleared: true, importId: null };
}

describe('transfer pairing across a daylight-saving change', () => {
  it.each([
    ['autumn (73 hours apart)', '2026-10-30', '2026-11-02', 0],
    ['spring (71 hours apart)', '2026-03-06', '2026-03-09', 1],
  ])('three calendar days in %s give %s pairs', (_name, debitDate, creditDate, pairs) => {
    const spending = [0, 7, 14, 21, 28].map((d) => {
      const day = new Date(Date.UTC(Number(debitDate.slice(0, 4)), Number(debitDate.slice(5, 7)) - 1, 1 + d));
      return entry('chk', day.toISOString().slice(0, 10), 'debit', 1000 + d);
    });
    const register = { chk: [...spending, entry('chk', debitDate, 'debit', 50000)], sav: [entry('sav', creditDate, 'credit', 50000)] };
    expect(spendingFromRegister(register)).toMatchObject({ transferPairs: pairs });
  });
});
