import { describe, expect, it } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import { registerBalance } from '../engine/net-worth';
import { sampleData } from '../model/sample-data';
import { openStore } from './store';

async function sampleStore() {
  const db = openNodeSqlite(':memory:', { bridgeValues: true });
  const store = await openStore(db);
  await store.importPrototype(sampleData());
  return { db, store };
}

describe('register totals', () => {
  // [what is spoilt, the statement, the entries it takes out of the totals]
  it.each([
    ['an amount beyond what money can be', "UPDATE bank_transaction SET amount_cents = 9e18 WHERE id = 't1'", ['t1']],
    ['an amount stored as text', "UPDATE bank_transaction SET amount_cents = 'lots' WHERE id = 't2'", ['t2']],
    ['two infinite amounts', "UPDATE bank_transaction SET amount_cents = 1e308 * 10 WHERE id IN ('t3', 't5')", ['t3', 't5']],
  ])('leave out %s and list it for the load to check', async (_, spoil, ids) => {
    const { db, store } = await sampleStore();
    const [clean] = (await store.registerTotals()).filter((t) => t.accountId === 'chk1');
    db.raw.exec(spoil);
    const [spoilt] = (await store.registerTotals()).filter((t) => t.accountId === 'chk1');
    expect(spoilt!.count).toBe(clean!.count - ids.length);
    expect((await store.listUnusualEntries()).map((entry) => [entry.id, entry.accountId])).toEqual(ids.map((id) => [id, 'chk1']));
  });

  it('give the balances a read register gives', async () => {
    const { store } = await sampleStore();
    const doc = (await store.getPlanDoc())!;
    const bankAccounts = await store.listBankAccounts();
    const registerTotals = Object.fromEntries((await store.registerTotals()).map(({ accountId, ...totals }) => [accountId, totals]));
    const txns = Object.fromEntries(await Promise.all(bankAccounts.map(async (a) => [a.id, await store.listTransactions(a.id)] as const)));
    const unread = { doc, bankAccounts, txns: {}, registerTotals, customs: [], stocks: [] };
    const read = { ...unread, txns };
    for (const account of bankAccounts) {
      for (const clearedOnly of [false, true]) {
        expect(registerBalance(unread, account, clearedOnly)).toBe(registerBalance(read, account, clearedOnly));
      }
    }
  });
});
