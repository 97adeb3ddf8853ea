import { afterEach, describe, expect, it } from 'vitest';
import { setDisplayCurrency } from '../../../engine/money-format';
import { sampleFigureApp } from '../plan-test-app.fixture';
import { accountLines, incomeLines } from './summary-figures';
import { assumptionsNote, preparedLine, rateNote, SUMMARY_FOOTER, summaryTiles } from './summary-text';

afterEach(() => setDisplayCurrency('USD'));

describe('preparedLine', () => {
  it.each([
    ['a couple', { name: 'Marla', partner: 'Teo', enabled: true }, 'Marla & Teo'],
    ['a couple without names', { name: '', partner: '', enabled: true }, 'Primary & partner'],
    ['one person', { name: 'Marla', partner: 'Teo', enabled: false }, 'Marla'],
    ['one person without a name', { name: '', partner: 'Teo', enabled: false }, 'Personal plan'],
  ])('names %s', (_case, who, names) => {
    const { doc } = sampleFigureApp().data;
    const profile = { ...doc.profile, name: who.name, partner: { ...doc.profile.partner, name: who.partner, enabled: who.enabled } };
    expect(preparedLine(profile, new Date(2026, 11, 14, 10))).toBe(`${names} · prepared December 14, 2026`);
  });

  it('dates the summary by the local calendar, also just before local midnight', () => {
    const { doc } = sampleFigureApp().data;
    // 23:59 local on the 31st is already the next day (or year) in UTC east of Greenwich.
    expect(preparedLine(doc.profile, new Date(2026, 11, 31, 23, 59))).toBe('Marla & Teo · prepared December 31, 2026');
    expect(preparedLine(doc.profile, new Date(2027, 0, 1, 0, 1))).toBe('Marla & Teo · prepared January 1, 2027');
  });
});

describe('summaryTiles', () => {
  const doc = sampleFigureApp().data.doc;
  const base = { netWorth: 409444.366, gap: 72000, quick: { success: 0.913, runs: 300 }, retirementYear: 2041, firstShort: undefined };

  it('shows the figures of a plan with a simulation result', () => {
    expect(summaryTiles(doc, base)).toEqual([
      { caption: 'Net worth', value: '$409,444', sub: 'everything, today' },
      { caption: 'The gap at 62', value: '$72,000/yr', sub: "annual spending not covered by guaranteed income (today's USD)" },
      { caption: 'Simulated staying power', value: '91%', sub: 'of 300 market futures last to age 95' },
      { caption: 'Retirement', value: '2041 · age 62', sub: 'lasts past age 95' },
    ]);
  });

  it('reads dashes before a result, None for no gap and the first short age', () => {
    const row = sampleFigureApp().rows[40];
    const [, gap, power, retirement] = summaryTiles(doc, { ...base, gap: 0, quick: null, firstShort: row });
    expect([gap.value, power.value, power.sub, retirement.sub]).toEqual([
      'None',
      '—',
      'of 0 market futures last to age 95',
      'money runs out ~age 87',
    ]);
    expect(summaryTiles(doc, { ...base, gap: undefined })[1].value).toBe('—');
  });
});

describe('rateNote', () => {
  it.each([
    ['the rate as typed', { GBP: 1.27 }, 'Exchange rates used (set manually): 1 GBP = 1.27 USD'],
    ['a rate of 0, although totals count it 1:1', { GBP: 0 }, 'Exchange rates used (set manually): 1 GBP = 0 USD'],
    ['no rate at all', undefined, 'Exchange rates used (set manually): 1 GBP = — USD'],
  ])('prints %s', (_case, rates, note) => {
    const { data } = sampleFigureApp((doc) => (doc.rates = rates));
    expect(rateNote(data)).toBe(note);
  });

  it('lists every currency in use in code order, and nothing when all is at home', () => {
    const { data } = sampleFigureApp((doc) => {
      doc.rates = { GBP: 1.27, EUR: 1.08 };
      doc.accounts.pension.currency = 'EUR';
    });
    expect(rateNote(data)).toBe('Exchange rates used (set manually): 1 EUR = 1.08 USD · 1 GBP = 1.27 USD');
    expect(rateNote({ ...data, bankAccounts: [], doc: { ...data.doc, accounts: sampleFigureApp().data.doc.accounts } })).toBeUndefined();
  });
});

describe('assumptionsNote', () => {
  it('states the sample household’s assumptions', () => {
    expect(assumptionsNote(sampleFigureApp().data.doc, 2026)).toBe(
      "Assumptions: 7% average return, ±12% volatility, 3% inflation, 15% effective tax on pre-tax withdrawals; spending $72,000/yr in today's USD (100% go-go, 85% from 75, 75% from 85); required minimum distributions from age 75. Nominal (future) dollars in the table above.",
    );
  });
});

describe('accountLines', () => {
  it('lists every holding of the sample household in its own currency and in dollars', () => {
    expect(accountLines(sampleFigureApp().data).map((l) => [l.label, l.type, l.native, l.home])).toEqual([
      ['401(k) Traditional', 'traditional', '$145,000', '$145,000'],
      ['401(k) Roth', 'roth', '$23,000', '$23,000'],
      ['IRA Traditional', 'traditional', '$18,000', '$18,000'],
      ['Roth IRA', 'roth', '$52,300', '$52,300'],
      ['457 Plan', 'traditional', '$41,100', '$41,100'],
      ['VOO · 80 shares', 'taxable', '$40,160', '$40,160'],
      ['AAPL · 120 shares', 'taxable', '$22,680', '$22,680'],
      ['MSFT · 60 shares', 'taxable', '$24,900', '$24,900'],
      ['Primary Checking', 'checking', '$6,345.73', '$6,346'],
      ['High-Yield Savings', 'savings', '$33,410.00', '$33,410'],
      ['Barclays Savings', 'savings', '£2,006.80', '$2,549'],
    ]);
  });
});

describe('incomeLines', () => {
  it('lists own and partner Social Security and the pension of the sample household', () => {
    expect(incomeLines(sampleFigureApp().data.doc)).toEqual([
      ['Social Security', '$2,100/mo from age 67'],
      ['Partner Social Security', '$1,650/mo from their age 67'],
      ['Pension (no COLA)', '$850/mo from age 65'],
    ]);
  });

  it('adds the COLA, the pension’s own currency and other income; drops a pension paying nothing', () => {
    const withCola = sampleFigureApp((doc) => {
      doc.profile.partner.enabled = false;
      Object.assign(doc.accounts.pension, { colaPct: 2, currency: 'GBP', label: '' });
      doc.otherIncome.monthlyAmount = 1200;
    }).data.doc;
    expect(incomeLines(withCola)).toEqual([
      ['Social Security', '$2,100/mo from age 67'],
      ['Pension (COLA 2%/yr)', '£850/mo from age 65'],
      ['Part-time / Other', '$1,200/mo'],
    ]);
    const without = sampleFigureApp((doc) => (doc.accounts.pension.monthlyBenefit = 0)).data.doc;
    expect(incomeLines(without).map(([caption]) => caption)).toEqual(['Social Security', 'Partner Social Security']);
  });
});

describe('SUMMARY_FOOTER', () => {
  it('names the publisher and the product page without its scheme', () => {
    expect(SUMMARY_FOOTER).toBe(
      'Prepared with Tallowmere — a free, local-first planning tool from Tallowmere Labs · tallowmere.app. Educational projection from user-entered figures — not financial, investment, tax, or legal advice; no projection is a guarantee. Consult a licensed professional before acting.',
    );
  });
});
