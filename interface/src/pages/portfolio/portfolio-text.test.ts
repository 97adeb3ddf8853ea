import { beforeEach, describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../engine/money-format';
import type { BankAccount, CustomAccount } from '../../model/records';
import {
  currencyCodeChoices,
  gainText,
  recordSaleLabel,
  saleDestinationChoices,
  saleMessage,
  shareCountText,
  sharesHeldCaption,
} from './portfolio-text';

beforeEach(() => setDisplayCurrency('USD'));

describe('shareCountText', () => {
  it.each([
    [10, '10'],
    [2.5, '2.5'],
    [0.0000005, '0.0000005'],
    [1234567.125, '1234567.125'],
    [0.1 + 0.2, '0.30000000000000004'],
  ])('%s reads %s', (shares, text) => {
    expect(shareCountText(shares)).toBe(text);
  });
});

describe('gainText', () => {
  it.each([
    [1200, 'USD', '+$1,200', 'good'],
    [0, 'USD', '+$0', 'good'],
    [-45.4, 'GBP', '−£45', 'bad'],
    [-0.2, 'USD', '−$0', 'bad'],
  ])('%s %s reads %s', (gain, currency, text, tone) => {
    expect(gainText(gain, currency)).toEqual({ text, tone });
  });
});

describe('sale panel wording', () => {
  it('offers nowhere, every register, and the taxable accounts in order', () => {
    const banks: BankAccount[] = [
      { id: 'chk1', type: 'Checking', name: 'Primary Checking', openingBalanceCents: 0 },
      { id: 'gbp1', type: 'Savings', name: 'Barclays Savings', openingBalanceCents: 0, currency: 'GBP' },
    ];
    const account = (id: string, label: string, kind: CustomAccount['kind']): CustomAccount => ({
      id,
      label,
      kind,
      balance: 0,
      contribution: 0,
      employerMatch: 0,
    });
    const customs = [account('a1', '401(k)', 'traditional'), account('t1', 'Brokerage', 'taxable'), account('t2', 'Kids', 'taxable')];
    expect(saleDestinationChoices(banks, customs)).toEqual([
      ['none', "Don't record the cash"],
      ['bank:chk1', 'Primary Checking (register credit)'],
      ['bank:gbp1', 'Barclays Savings (register credit)'],
      ['acct:t1', 'Brokerage (balance)'],
      ['acct:t2', 'Kids (balance)'],
    ]);
  });

  it.each([
    ['USD', 2008, 'Record sale — $2,008.00'],
    ['GBP', 400, 'Record sale — £400.00'],
    ['EUR', 0.125, 'Record sale — €0.13'],
  ])('the record button in %s for %s reads %s', (currency, amount, label) => {
    expect(recordSaleLabel(currency, amount)).toBe(label);
  });

  it('captions the shares with what is held', () => {
    expect(sharesHeldCaption(80)).toBe('Shares (you hold 80)');
    expect(sharesHeldCaption(2.5)).toBe('Shares (you hold 2.5)');
  });

  it('offers the codes alone in the Cur. drop-down', () => {
    expect(currencyCodeChoices('USD', undefined)).toEqual(['USD', 'EUR', 'GBP', 'CAD', 'AUD', 'MXN'].map((c) => [c, c]));
  });
});

describe('saleMessage', () => {
  it.each([
    [
      { sold: 4, ticker: 'SHEL', currency: 'GBP', proceeds: 400, depositedTo: 'Primary Checking', remaining: 6 },
      'Recorded: sold 4 SHEL for £400.00 → Primary Checking (uncleared until it settles). 6 shares remain.',
    ],
    [
      { sold: 10, ticker: 'VOO', currency: 'USD', proceeds: 5020, depositedTo: null, remaining: null },
      'Recorded: sold 10 VOO for $5,020.00. Proceeds not recorded anywhere — adjust balances yourself. Position closed.',
    ],
    [
      { sold: 2.5, ticker: 'MSFT', currency: 'USD', proceeds: 1037.5, depositedTo: 'Brokerage', remaining: null },
      'Recorded: sold 2.5 MSFT for $1,037.50 → Brokerage (uncleared until it settles). Position closed.',
    ],
  ])('%o says %s', (sale, message) => {
    expect(saleMessage(sale)).toBe(message);
  });
});
