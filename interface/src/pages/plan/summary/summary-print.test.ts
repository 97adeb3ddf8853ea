import { describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../../engine/money-format';
import { sampleFigureApp } from '../plan-test-app.fixture';
import { ageTicks, compactMoney, moneyTicks } from './summary-chart';
import { eventLines, goalLine, householdText } from './summary-household';
import { pageRule, paperFor } from './summary-paper';

describe('the paper', () => {
  it.each([
    ['USD', 'de-DE', 'letter'],
    ['CAD', 'fr-FR', 'letter'],
    ['EUR', 'en-US', 'letter'],
    ['GBP', 'fr-CA', 'letter'],
    ['EUR', 'en', 'letter'],
    ['EUR', 'de-DE', 'A4'],
    ['GBP', 'en-GB', 'A4'],
    ['AUD', 'en-AU', 'A4'],
    ['MXN', 'es-MX', 'A4'],
    ['XYZ', 'not a locale!', 'A4'],
    ['usd', 'en-GB', 'letter'],
  ])('a %s household on a %s computer prints on %s', (currency, locale, paper) => {
    expect(paperFor(currency, locale)).toBe(paper);
  });

  it('keeps margins of 12 mm', () => {
    expect(pageRule('A4')).toBe('@page { size: A4; margin: 12mm; }');
  });
});

describe('the chart axes', () => {
  it.each([
    [1_678_484, [0, 1_000_000, 2_000_000]],
    [1_400_000, [0, 500_000, 1_000_000, 1_500_000]],
    [4_200_000, [0, 2_000_000, 4_000_000, 6_000_000]],
    [750, [0, 250, 500, 750]],
    [0, [0]],
    [Number.NaN, [0]],
  ])('money up to %s steps %j', (max, ticks) => {
    expect(moneyTicks(max)).toEqual(ticks);
  });

  it.each([
    [47, 95, [47, 60, 70, 80, 90, 95]],
    [48, 93, [48, 60, 70, 80, 93]],
    [60, 95, [60, 70, 80, 90, 95]],
    [66, 66, [66]],
  ])('ages %i to %i read %j', (first, last, ticks) => {
    expect(ageTicks(first, last)).toEqual(ticks);
  });

  it('writes money short, and plainly for a code it cannot format', () => {
    expect([compactMoney(1_500_000, 'USD'), compactMoney(250_000, 'EUR'), compactMoney(2_000_000, 'US')]).toEqual(['$1.5M', '€250K', '2M']);
  });
});

describe('the household, goals and events', () => {
  setDisplayCurrency('USD');
  const sample = sampleFigureApp().data.doc;
  const doc = { ...sample, profile: { ...sample.profile, partner: { ...sample.profile.partner, ssClaimAge: 66.5 } } };

  it('names the profile and the partner with their ages, Social Security and claim ages', () => {
    expect(householdText(doc)).toBe(
      "Marla, 47, retiring at 62, Social Security $2,100/mo from 67 · Teo (partner), 45, Social Security $1,650/mo from 66.5 (today's USD)",
    );
    const alone = { ...doc, profile: { ...doc.profile, name: '', partner: { ...doc.profile.partner, enabled: false } } };
    expect(householdText(alone)).toBe("You, 47, retiring at 62, Social Security $2,100/mo from 67 (today's USD)");
  });

  it('writes goals with their progress and events by year with their direction', () => {
    expect(goalLine({ id: 'g', label: 'New roof', targetCents: 3_000_000, currentCents: 810_000, deadlineYear: 2027 })).toBe('New roof: $8,100 of $30,000 by 2027');
    expect(goalLine({ id: 'g', label: 'Car', targetCents: 100, currentCents: 0, deadlineYear: null })).toBe('Car: $0 of $1');
    expect(
      eventLines([
        { id: 'b', year: 2035, amount: 50_000, kind: 'inflow', label: 'Inheritance' },
        { id: 'a', year: 2031, amount: 25_000, kind: 'outflow', label: 'Roof' },
      ]),
    ).toEqual(['2031 · Roof \u2212$25,000', '2035 · Inheritance +$50,000']);
  });
});
