import { describe, expect, it } from 'vitest';
import type { PlanDocument, PlanSnapshot } from '../model/plan-document';
import type { BankAccount, CustomAccount, StockLot } from '../model/records';
import {
  convertPlanRecords,
  currenciesInUse,
  currenciesWithoutRate,
  currencyOptions,
  isHomeCurrency,
  rateFor,
  toHome,
} from './currency';
import { buildPlanInput } from './plan-input';
import { sampleSnapshot } from './sample-household.fixture';

function docWith(currency: string, rates?: Record<string, number>): PlanDocument {
  return { ...sampleSnapshot().doc, currency, rates };
}

/** GBP bank account, EUR lot, GBP retirement account and CAD pension, with home-currency siblings. */
function mixedSnapshot(doc: PlanDocument): PlanSnapshot {
  const bank = (id: string, currency?: string): BankAccount => ({ id, type: 'Savings', name: id, openingBalanceCents: 0, currency });
  const custom = (id: string, currency?: string): CustomAccount => ({
    id,
    label: id,
    kind: 'traditional',
    balance: 1000,
    contribution: 100,
    employerMatch: 4,
    currency,
  });
  const lot = (id: string, currency?: string): StockLot => ({ id, ticker: id, shares: 3, buyPrice: 8, currentPrice: 10, currency });
  return {
    doc: { ...doc, accounts: { pension: { ...doc.accounts.pension, monthlyBenefit: 500, currency: 'CAD' } } },
    bankAccounts: [bank('b1', 'GBP'), bank('b2'), bank('b3', '')],
    txns: {},
    customs: [custom('c1', 'GBP'), custom('c2'), custom('c3', 'USD')],
    stocks: [lot('s1', 'EUR'), lot('s2')],
  };
}

describe('rates', () => {
  const doc = docWith('USD', { GBP: 1.27, USD: 2 });
  it.each([
    ['GBP', 1.27],
    ['EUR', 1],
    ['USD', 1],
    [undefined, 1],
    ['', 1],
  ])('with home USD, %s counts %s', (code, rate) => {
    expect(rateFor(doc, code)).toBe(rate);
  });

  it.each([[{ GBP: 0 }], [{ GBP: -2 }], [{ GBP: 'x' as unknown as number }], [undefined]])('an unusable rate %j counts 1:1', (rates) => {
    expect(rateFor(docWith('USD', rates), 'GBP')).toBe(1);
  });

  it('converts to home and never multiplies the home currency', () => {
    expect(toHome(doc, 2000, 'GBP')).toBeCloseTo(2540, 9);
    expect(toHome(doc, 2000, 'USD')).toBe(2000);
    expect(toHome(doc, undefined, 'GBP')).toBe(0);
    expect([isHomeCurrency(doc, 'USD'), isHomeCurrency(doc, undefined), isHomeCurrency(doc, 'GBP')]).toEqual([true, true, false]);
  });
});

describe('currencies in use', () => {
  it('lists foreign codes sorted and warns about those without a rate', () => {
    const snapshot = mixedSnapshot(docWith('USD', { EUR: 1.1 }));
    expect(currenciesInUse(snapshot)).toEqual(['CAD', 'EUR', 'GBP']);
    expect(currenciesWithoutRate(snapshot)).toEqual(['CAD', 'GBP']);
  });

  it('follows a change of home currency without converting anything', () => {
    const snapshot = mixedSnapshot(docWith('GBP', { EUR: 1.1 }));
    expect(currenciesInUse(snapshot)).toEqual(['CAD', 'EUR', 'USD']);
    expect(currenciesWithoutRate(snapshot)).toEqual(['CAD', 'USD']);
    expect(rateFor(snapshot.doc, 'GBP')).toBe(1);
  });

  it('offers an unknown home code first, then the six standard currencies', () => {
    expect(currencyOptions('XYZ').map((o) => o.code)).toEqual(['XYZ', 'USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN']);
    expect(currencyOptions('EUR').map((o) => o.label)).toEqual([
      'USD — US dollar $',
      'EUR — euro €',
      'GBP — British pound £',
      'CAD — Canadian dollar $',
      'AUD — Australian dollar $',
      'MXN — Mexican peso $',
    ]);
  });
});

describe('convertPlanRecords and the plan input', () => {
  it('converts foreign records into copies and passes home records on as they are', () => {
    const snapshot = mixedSnapshot(docWith('USD', { GBP: 1.27, EUR: 2, CAD: 0.5 }));
    const { customs, stocks, pension } = convertPlanRecords(snapshot);
    expect(customs[0]).toEqual({ ...snapshot.customs[0], balance: 1270, contribution: 127 });
    expect(customs[1]).toBe(snapshot.customs[1]);
    expect(customs[2]).toBe(snapshot.customs[2]);
    expect(stocks[0]).toEqual({ ...snapshot.stocks[0], buyPrice: 16, currentPrice: 20 });
    expect(stocks[1]).toBe(snapshot.stocks[1]);
    expect(pension).toEqual({ ...snapshot.doc.accounts.pension, monthlyBenefit: 250 });
    expect(snapshot.customs[0].balance).toBe(1000);
  });

  it('builds the plan input from the document and the converted records', () => {
    const snapshot = { ...mixedSnapshot(docWith('USD', { CAD: 0.5 })), events: [] };
    const input = buildPlanInput(snapshot);
    expect(input.profile).toBe(snapshot.doc.profile);
    expect(input.accounts.pension.monthlyBenefit).toBe(250);
    expect(input.customAccounts).toHaveLength(3);
    expect(input.events).toBe(snapshot.events);
  });
});
