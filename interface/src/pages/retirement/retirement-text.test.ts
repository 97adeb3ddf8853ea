import { beforeEach, describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../engine/money-format';
import type { CustomAccount } from '../../model/records';
import {
  AGENCY_ACCOUNT_PAGE,
  AGENCY_ACCOUNT_URL,
  currencyChoices,
  futuresColumnTitle,
  otherIncomeCaption,
  planOnLabel,
  removeAccountQuestion,
  removeAccountTitle,
  successText,
} from './retirement-text';

beforeEach(() => setDisplayCurrency('USD'));

function account(label: string, balance: number, currency?: string): CustomAccount {
  return { id: 'a', label, kind: 'roth', balance, contribution: 0, employerMatch: 0, ...(currency ? { currency } : {}) };
}

describe('removing an account', () => {
  it.each([
    [account('Roth IRA', 52300), 'USD', 'Remove "Roth IRA" ($52,300) from the plan?'],
    [account('ISA', 12000.6, 'GBP'), 'USD', 'Remove "ISA" (£12,001) from the plan?'],
    [account('Pillar 3a', 9000), 'EUR', 'Remove "Pillar 3a" (€9,000) from the plan?'],
    [account('', -150), 'USD', 'Remove "" (\u2212$150) from the plan?'],
    [account('Empty', 0), 'USD', null],
    [account('Almost empty', 0.004), 'USD', 'Remove "Almost empty" ($0) from the plan?'],
  ])('%o under home %s asks %j', (record, home, question) => {
    expect(removeAccountQuestion(record, home)).toBe(question);
  });

  it.each([
    ['Roth IRA', 'Remove Roth IRA'],
    ['', 'Remove account'],
  ])('the button for %j reads %s', (label, title) => {
    expect(removeAccountTitle(label)).toBe(title);
  });
});

describe('claim-age table wording', () => {
  it.each([
    [0.7875, '79%'],
    [0.785, '79%'],
    [1, '100%'],
    [0, '0%'],
  ])('success %s reads %s', (share, text) => {
    expect(successText(share)).toBe(text);
  });

  it('names the horizon and the age to plan on', () => {
    expect(futuresColumnTitle(95)).toBe('Futures lasting to 95');
    expect(planOnLabel(62)).toBe('Plan on 62');
  });
});

describe('Social Security wording', () => {
  it.each([
    ['Part-time / Other', 'Part-time / Other'],
    ['', 'Other income'],
  ])('other income labelled %j is captioned %s', (label, caption) => {
    expect(otherIncomeCaption(label)).toBe(caption);
  });

  it('points at the agency’s personal-account page', () => {
    expect(AGENCY_ACCOUNT_PAGE).toBe('ssa.gov/myaccount');
    expect(AGENCY_ACCOUNT_URL).toBe('https://ssa.gov/myaccount');
  });
});

describe('currencyChoices', () => {
  it('lists codes with their names, the home code first when the list lacks it', () => {
    expect(currencyChoices('CHF', undefined).slice(0, 2)).toEqual([
      ['CHF', 'CHF'],
      ['USD', 'USD — US dollar $'],
    ]);
  });
});
