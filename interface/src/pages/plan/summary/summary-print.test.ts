import { describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../../engine/money-format';
import { sampleFigureApp } from '../plan-test-app.fixture';
import { summaryChart } from './summary-chart';
import { eventLines, goalLine, householdText } from './summary-household';
import { pageRule, paperFor } from './summary-paper';

describe('the paper', () => {
  it.each([
    ['USD', 'de-DE', 'letter'],
    ['CAD', 'fr-FR', 'letter'],
    ['EUR', 'en-US', 'letter'],
    ['GBP', 'fr-CA', 'letter'],
    ['EUR', 'en', 'letter'],
    ['EUR', 'de-DE', 'a4'],
    ['GBP', 'en-GB', 'a4'],
    ['AUD', 'en-AU', 'a4'],
    ['MXN', 'es-MX', 'a4'],
    ['XYZ', 'not a locale!', 'a4'],
    ['usd', 'en-GB', 'letter'],
  ])('a %s household on a %s computer prints on %s', (currency, locale, paper) => {
    expect(paperFor(currency, locale)).toBe(paper);
  });

  it('keeps margins of 12 mm', () => {
    expect(pageRule('a4')).toBe('@page { size: a4; margin: 12mm; }');
  });
});

describe('the chart', () => {
  const row = (age: number, total: number) => ({ age, year: 1979 + age, phase: 'Working' as const, income: 0, spend: 0, wd: 0, trad: 0, roth: 0, taxable: 0, total, short: false });

  it('scales to the largest total, steps the money and labels the ages with their years, marking retirement', () => {
    setDisplayCurrency('USD');
    const rows = Array.from({ length: 49 }, (_, i) => row(47 + i, 100_000 * (i + 1)));
    const chart = summaryChart(rows, 62)!;
    expect(chart.scale).toBe(4_900_000);
    expect(chart.axes.y.map((tick) => tick.label)).toEqual(['$0', '$1M', '$2M', '$3M', '$4M']);
    expect(chart.axes.x.ticks.map((tick) => [tick.label, tick.sub])).toEqual([
      ['age 47', '2026'], ['age 60', '2039'], ['age 80', '2059'], ['age 95', '2074'],
    ]);
    expect(chart.marker).toEqual({ index: 15, count: 49, label: '' });
  });

  it('has no retirement mark when retirement lies outside the years, and no chart without years', () => {
    expect(summaryChart([row(70, 1), row(71, 2)], 62)!.marker).toBeUndefined();
    expect(summaryChart([], 62)).toBeUndefined();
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
