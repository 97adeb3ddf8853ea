import { describe, expect, it } from 'vitest';
import { compareClaimAges } from '../../engine/claim-age';
import { samplePlanInput, sampleSnapshot } from '../../engine/sample-household.fixture';
import { claimAgeRows, planOnClaimAge, readOtherIncome } from './retirement-figures';

describe('readOtherIncome', () => {
  it.each([
    ['1500', 1500],
    ['1,500', 1500],
    ['$1,500.00', 1500],
    ['1.234,56', 1234.56],
    ['12,50', 12.5],
    ['850.75', 850.75],
    ['  300 ', 300],
    ['', 0],
    ['abc', 0],
    ['0', 0],
    ['1000000000000', 1e12],
  ])('%j stores %s', (text, value) => {
    expect(readOtherIncome(text)).toEqual({ ok: true, value });
  });

  it.each([
    ['more than a trillion', '1000000000001'],
    ['too long to be finite', '9'.repeat(400)],
    ['negative', '-200'],
    ['negative in parentheses', '(45,00)'],
  ])('refuses an amount %s', (_name, text) => {
    expect(readOtherIncome(text)).toEqual({ ok: false, reason: 'Enter an amount between 0 and 1,000,000,000,000.' });
  });

  it('never reads a European thousands-and-decimals amount as a small one', () => {
    const read = readOtherIncome('1.234,56');
    expect(read.ok && read.value).not.toBe(1.234);
  });
});

describe('claimAgeRows', () => {
  const outcomes = compareClaimAges(samplePlanInput(), 2026)!;

  it.each([
    [67, [false, true, false]],
    [62, [true, false, false]],
    [65, [false, false, false]],
    [67.5, [false, false, false]],
  ])('a plan claiming at %s marks %j current', (claimAge, current) => {
    expect(claimAgeRows(outcomes, claimAge).map((row) => row.current)).toEqual(current);
  });

  it('keeps age order and the engine figures whatever order they came in', () => {
    const rows = claimAgeRows([...outcomes].reverse(), 67);
    expect(rows.map(({ claimAge, monthly, success, endP50 }) => ({ claimAge, monthly, success, endP50 }))).toEqual(outcomes);
  });
});

describe('planOnClaimAge', () => {
  it.each([
    [{ claimAge: 62, monthly: 1470.0000000000002, success: 0.8, endP50: 1 }, 62, 1470],
    [{ claimAge: 70, monthly: 2603.5, success: 0.8, endP50: 1 }, 70, 2604],
    [{ claimAge: 62, monthly: 1469.49, success: 0.8, endP50: 1 }, 62, 1469],
  ])('adopting %o stores claim age %s and %s a month', (outcome, claimAge, monthly) => {
    const doc = sampleSnapshot().doc;
    planOnClaimAge(doc, outcome);
    expect(doc.socialSecurity).toEqual({ claimAge, estimatedMonthly: monthly });
  });
});
