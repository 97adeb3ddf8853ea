import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setDisplayCurrency } from '../../engine/money-format';
import { sampleSnapshot } from '../../engine/sample-household.fixture';
import type { StockLot } from '../../model/records';
import { closeSale, NO_SALE, openSale, planSale, recordSale, type SalePlan, type SaleRecords, type SaleState } from './sale';

beforeEach(() => setDisplayCurrency('USD'));

const TODAY = '2026-07-16';

/** Home USD with £1 = $1.27 and €1 = $1.08; a USD and a GBP register, a taxable account in EUR. */
function records(stocks: StockLot[]): SaleRecords {
  const doc = { ...sampleSnapshot().doc, currency: 'USD', rates: { GBP: 1.27, EUR: 1.08 } };
  return {
    doc,
    stocks,
    bankAccounts: [
      { id: 'chk', type: 'Checking', name: 'Primary Checking', openingBalanceCents: 0 },
      { id: 'gbp', type: 'Savings', name: 'Barclays Savings', openingBalanceCents: 0, currency: 'GBP' },
    ],
    customs: [
      { id: 'brk', label: 'Brokerage', kind: 'taxable', balance: 1000, contribution: 0, employerMatch: 0 },
      { id: 'eur', label: 'Depot', kind: 'taxable', balance: 500, contribution: 0, employerMatch: 0, currency: 'EUR' },
    ],
  };
}

const gbpLot: StockLot = { id: 'l1', ticker: 'SHEL', shares: 10, buyPrice: 80, currentPrice: 100, currency: 'GBP' };
const usdLot: StockLot = { id: 'l2', ticker: 'VOO', shares: 10, buyPrice: 380, currentPrice: 502 };

function selling(lot: StockLot, shares: number, price: number, destination: string): SaleState {
  return { lotId: lot.id, form: { shares, price, destination }, message: '' };
}

describe('planSale: where the money goes', () => {
  it.each([
    [
      'GBP lot into the USD register: through the home currency',
      selling(gbpLot, 4, 100, 'bank:chk'),
      { accountId: 'chk', amountCents: 50800, descr: 'Sold 4 SHEL @ £100.00' },
      'Recorded: sold 4 SHEL for £400.00 → Primary Checking (uncleared until it settles). 6 shares remain.',
    ],
    [
      'GBP lot into the GBP register: no change of currency',
      selling(gbpLot, 4, 100, 'bank:gbp'),
      { accountId: 'gbp', amountCents: 40000, descr: 'Sold 4 SHEL @ £100.00' },
      'Recorded: sold 4 SHEL for £400.00 → Barclays Savings (uncleared until it settles). 6 shares remain.',
    ],
    [
      'USD lot into the GBP register: out of the home currency',
      selling(usdLot, 2.5, 502.1, 'bank:gbp'),
      { accountId: 'gbp', amountCents: 98839, descr: 'Sold 2.5 VOO @ $502.10' },
      'Recorded: sold 2.5 VOO for $1,255.25 → Barclays Savings (uncleared until it settles). 7.5 shares remain.',
    ],
    [
      'a sale at price 0 still records a zero credit',
      selling(usdLot, 1, 0, 'bank:chk'),
      { accountId: 'chk', amountCents: 0, descr: 'Sold 1 VOO @ $0.00' },
      'Recorded: sold 1 VOO for $0.00 → Primary Checking (uncleared until it settles). 9 shares remain.',
    ],
  ])('%s', (_name, state, entry, message) => {
    const plan = planSale(state, records([gbpLot, usdLot]), TODAY) as SalePlan;
    expect(plan.deposit).toEqual({
      kind: 'bank',
      name: expect.any(String),
      entry: { ...entry, date: TODAY, memo: 'stock sale', type: 'credit', cleared: false },
    });
    expect(plan.message).toBe(message);
  });

  it.each([
    ['GBP lot into a home-currency taxable account', selling(gbpLot, 4, 100, 'acct:brk'), 'brk', 1000 + 508],
    ['GBP lot into a EUR taxable account', selling(gbpLot, 4, 100, 'acct:eur'), 'eur', 500 + 508 / 1.08],
  ])('%s raises its balance', (_name, state, id, balance) => {
    const plan = planSale(state, records([gbpLot]), TODAY) as SalePlan;
    expect(plan.deposit?.kind).toBe('account');
    if (plan.deposit?.kind !== 'account') return;
    expect(plan.deposit.account.id).toBe(id);
    expect(plan.deposit.account.balance).toBeCloseTo(balance, 9);
    expect(plan.message).toMatch(/ → (Brokerage|Depot) \(uncleared until it settles\)\. 6 shares remain\.$/);
  });

  it.each([
    ['no destination', 'none'],
    ['a bank account that is gone', 'bank:closed'],
    ['a taxable account that is gone', 'acct:closed'],
  ])('%s records no money and says so', (_name, destination) => {
    const plan = planSale(selling(usdLot, 4, 500, destination), records([usdLot]), TODAY) as SalePlan;
    expect(plan.deposit).toBeNull();
    expect(plan.message).toBe(
      'Recorded: sold 4 VOO for $2,000.00. Proceeds not recorded anywhere — adjust balances yourself. 6 shares remain.',
    );
  });
});

describe('planSale: what is left of the lot', () => {
  it.each([
    ['part of the lot', 10, 4, { keep: 6 }, ' 6 shares remain.'],
    ['more than held sells what is held', 10, 12, { close: true }, ' Position closed.'],
    ['exactly what is held', 10, 10, { close: true }, ' Position closed.'],
    ['all but 0.00005 shares', 10, 9.99995, { close: true }, ' Position closed.'],
    ['all but 0.0002 shares', 10, 9.9998, { keep: 0.0002 }, ' 0.0002 shares remain.'],
    ['0.1 of 0.3, without binary noise', 0.3, 0.1, { keep: 0.2 }, ' 0.2 shares remain.'],
  ])('selling %s', (_name, held, asked, left, ending) => {
    const lot = { ...usdLot, shares: held };
    const plan = planSale(selling(lot, asked, 100, 'none'), records([lot]), TODAY) as SalePlan;
    if ('keep' in left) expect(plan.lot).toEqual({ keep: { ...lot, shares: left.keep } });
    else expect(plan.lot).toEqual({ close: lot.id });
    expect(plan.message.endsWith(ending)).toBe(true);
  });

  it('sells 10 of a lot of 10 when 12 are asked', () => {
    const plan = planSale(selling(usdLot, 12, 500, 'bank:chk'), records([usdLot]), TODAY) as SalePlan;
    expect(plan.deposit?.kind === 'bank' && plan.deposit.entry.amountCents).toBe(500000);
    expect(plan.message).toBe('Recorded: sold 10 VOO for $5,000.00 → Primary Checking (uncleared until it settles). Position closed.');
  });

  it.each([
    ['no lot selected', NO_SALE],
    ['a lot that is gone', selling({ ...usdLot, id: 'gone' }, 4, 100, 'bank:chk')],
    ['0 shares', selling(usdLot, 0, 100, 'bank:chk')],
    ['a negative share count', selling(usdLot, -3, 100, 'bank:chk')],
    ['a negative price', selling(usdLot, 4, -1, 'bank:chk')],
    ['a price that is not a number', selling(usdLot, 4, Number.NaN, 'bank:chk')],
  ])('does nothing for %s', (_name, state) => {
    expect(planSale(state, records([usdLot]), TODAY)).toBeNull();
  });
});

describe('recordSale', () => {
  function effects() {
    return { addTxn: vi.fn(() => 'id'), upsertCustom: vi.fn(), upsertStock: vi.fn(), deleteStock: vi.fn() };
  }

  it('writes the credit and the remaining lot, then closes the panel with the message', () => {
    const app = effects();
    const next = recordSale(selling(gbpLot, 4, 100, 'bank:chk'), records([gbpLot]), TODAY, app);
    expect(app.addTxn).toHaveBeenCalledTimes(1);
    expect(app.addTxn.mock.calls[0]).toEqual([expect.objectContaining({ accountId: 'chk', amountCents: 50800, cleared: false })]);
    expect(app.upsertStock).toHaveBeenCalledWith({ ...gbpLot, shares: 6 });
    expect(app.deleteStock).not.toHaveBeenCalled();
    expect(next).toEqual({ ...NO_SALE, message: expect.stringContaining('6 shares remain.') });
  });

  it('records once when pressed again on the state it returned', () => {
    const app = effects();
    const first = recordSale(selling(gbpLot, 4, 100, 'bank:chk'), records([gbpLot]), TODAY, app);
    const second = recordSale(first, records([gbpLot]), TODAY, app);
    expect(app.addTxn).toHaveBeenCalledTimes(1);
    expect(app.upsertStock).toHaveBeenCalledTimes(1);
    expect(second).toBe(first);
  });

  it('deposits into a taxable account and deletes a sold-out lot', () => {
    const app = effects();
    recordSale(selling(usdLot, 10, 500, 'acct:brk'), records([usdLot]), TODAY, app);
    expect(app.upsertCustom).toHaveBeenCalledWith(expect.objectContaining({ id: 'brk', balance: 6000 }));
    expect(app.deleteStock).toHaveBeenCalledWith('l2');
    expect(app.addTxn).not.toHaveBeenCalled();
  });

  it('leaves everything as it was when there is nothing to sell', () => {
    const app = effects();
    const state = selling(usdLot, 0, 500, 'bank:chk');
    expect(recordSale(state, records([usdLot]), TODAY, app)).toBe(state);
    expect(Object.values(app).every((method) => method.mock.calls.length === 0)).toBe(true);
  });
});

describe('recordSale: money beyond what a record may hold', () => {
  const bigLot: StockLot = { id: 'big', ticker: 'BIG', shares: 1_000_000, buyPrice: 1, currentPrice: 1 };
  const gbpBig: StockLot = { ...bigLot, currency: 'GBP' };
  const refusal = (subject: string, limit: string) =>
    `Not recorded: ${subject} beyond the most Tallowmere can keep (${limit}). Nothing was changed; check the shares and the price.`;

  it.each([
    // The report: a million shares at a billion, each within its field, made a quadrillion.
    ['a million shares at a billion', bigLot, 1e9, 'bank:chk', refusal('its proceeds, $1,000,000,000,000,000.00, are', '$1,000,000,000,000.00')],
    ['the same with no deposit', bigLot, 1e9, 'none', refusal('its proceeds, $1,000,000,000,000,000.00, are', '$1,000,000,000,000.00')],
    ['a trillion shares at a trillion', { ...bigLot, shares: 1e12 }, 1e12, 'none', refusal('its proceeds, USD 1e+24, are', '$1,000,000,000,000.00')],
    // £800 billion is within the limit; in dollars at 1.27 it is not.
    ['pounds within the limit, dollars beyond', gbpBig, 800_000, 'none', refusal('its proceeds, $1,016,000,000,000.00, are', '$1,000,000,000,000.00')],
    ['a deposit that takes a balance beyond', bigLot, 1_000_000, 'acct:brk', refusal("the account's balance would be $1,000,000,001,000.00,", '$1,000,000,000,000.00')],
  ])('refuses %s, writes nothing and keeps the panel open', (_name, lot, price, destination, message) => {
    const app = { addTxn: vi.fn(() => 'id'), upsertCustom: vi.fn(), upsertStock: vi.fn(), deleteStock: vi.fn() };
    const state = selling(lot, lot.shares, price, destination);
    expect(recordSale(state, records([lot]), TODAY, app)).toEqual({ ...state, message });
    expect(Object.values(app).every((method) => method.mock.calls.length === 0)).toBe(true);
  });

  it('records a sale of exactly the limit', () => {
    const plan = planSale(selling(bigLot, 1_000_000, 1_000_000, 'bank:chk'), records([bigLot]), TODAY) as SalePlan;
    expect(plan.deposit?.kind === 'bank' && plan.deposit.entry.amountCents).toBe(1e14);
  });
});

describe('opening and closing the panel', () => {
  it('opens on all the shares at the current price, with no deposit and no message', () => {
    expect(openSale(usdLot)).toEqual({ lotId: 'l2', form: { shares: 10, price: 502, destination: 'none' }, message: '' });
  });

  it('keeps the last message when the panel closes', () => {
    expect(closeSale({ ...openSale(usdLot), message: 'Recorded: …' })).toEqual({ ...NO_SALE, message: 'Recorded: …' });
  });
});
