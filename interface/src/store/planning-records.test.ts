import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { defaultBackupDocument } from '../model/backup-document';
import type { PlanDocument } from '../model/plan-document';
import { openStore } from './store';

const open = () => openStore(openNodeSqlite());

function planDoc(): PlanDocument {
  const { currency, profile, assumptions, socialSecurity, otherIncome } = defaultBackupDocument();
  return {
    currency,
    profile,
    assumptions,
    socialSecurity,
    otherIncome,
    accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension' } },
  };
}

describe('the plan document', () => {
  it('is absent on a fresh database, then reads back as saved, the latest save winning', async () => {
    const store = await open();
    expect(await store.getPlanDoc()).toBeNull();
    expect(await store.toPlanInput()).toBeNull();
    await store.savePlanDoc(planDoc());
    expect(await store.getPlanDoc()).toEqual(planDoc());
    const changed = { ...planDoc(), currency: 'EUR', rates: { USD: 0.9 } };
    await store.savePlanDoc(changed);
    expect(await store.getPlanDoc()).toEqual(changed);
  });

  it('joins the stored records into the plan input without converting them', async () => {
    const store = await open();
    await store.savePlanDoc(planDoc());
    await store.upsertCustomAccount({ id: 'c', label: '401k', kind: 'traditional', balance: 10, contribution: 1, employerMatch: 3, currency: 'EUR' });
    await store.upsertStock({ id: 's', ticker: 'VT', shares: 2, buyPrice: 90, currentPrice: 100 });
    await store.upsertEvent({ id: 'e', year: 2030, amount: 5, kind: 'inflow', label: 'Gift' });
    const { accounts, profile } = planDoc();
    expect(await store.toPlanInput()).toMatchObject({
      profile,
      accounts,
      customAccounts: [{ id: 'c', balance: 10, currency: 'EUR' }],
      stocks: [{ id: 's', ticker: 'VT', shares: 2, buyPrice: 90, currentPrice: 100 }],
      events: [{ id: 'e', year: 2030 }],
    });
  });
});

describe('planning records', () => {
  it('keep their place when replaced, new ones coming last', async () => {
    const store = await open();
    await store.upsertStock({ id: 'a', ticker: 'AAA', shares: 1, buyPrice: 1, currentPrice: 1 });
    await store.upsertStock({ id: 'b', ticker: 'BBB', shares: 1, buyPrice: 1, currentPrice: 1 });
    await store.upsertStock({ id: 'a', ticker: 'AAA', shares: 5, buyPrice: 2, currentPrice: 3, currency: 'CAD' });
    const fresh = await store.upsertStock({ ticker: 'CCC', shares: 1, buyPrice: 1, currentPrice: 1 });
    expect(await store.listStocks()).toEqual([
      { id: 'a', ticker: 'AAA', shares: 5, buyPrice: 2, currentPrice: 3, currency: 'CAD' },
      { id: 'b', ticker: 'BBB', shares: 1, buyPrice: 1, currentPrice: 1 },
      { id: fresh, ticker: 'CCC', shares: 1, buyPrice: 1, currentPrice: 1 },
    ]);
    await store.deleteStock('b');
    await store.deleteStock('missing');
    expect((await store.listStocks()).map((s) => s.id)).toEqual(['a', fresh]);
  });

  it('read the home currency back as absent and a missing employer match as 0', async () => {
    const store = await open();
    await store.upsertCustomAccount({ id: 'x', label: 'IRA', kind: 'roth', balance: 1, contribution: 2, employerMatch: null, currency: '' });
    await store.upsertCustomAccount({ id: 'y', label: 'ISA', kind: 'taxable', balance: 3, contribution: 4, employerMatch: 5, currency: 'EUR' });
    expect(await store.listCustomAccounts()).toEqual([
      { id: 'x', label: 'IRA', kind: 'roth', balance: 1, contribution: 2, employerMatch: 0 },
      { id: 'y', label: 'ISA', kind: 'taxable', balance: 3, contribution: 4, employerMatch: 5, currency: 'EUR' },
    ]);
  });

  it('list events by year, then in the order added', async () => {
    const store = await open();
    await store.upsertEvent({ id: 'late', year: 2040, amount: 1, kind: 'outflow', label: '' });
    await store.upsertEvent({ id: 'early', year: 2030, amount: 2, kind: 'inflow', label: 'Sale' });
    await store.upsertEvent({ id: 'early-2', year: 2030, amount: 3, kind: 'inflow', label: '' });
    expect((await store.listEvents()).map((e) => e.id)).toEqual(['early', 'early-2', 'late']);
  });

  it('store a goal without a deadline as null', async () => {
    const store = await open();
    const id = await store.upsertGoal({ label: 'Car', targetCents: 500_000, currentCents: 12_345 });
    expect(await store.listGoals()).toEqual([{ id, label: 'Car', targetCents: 500_000, currentCents: 12_345, deadlineYear: null }]);
  });
});
