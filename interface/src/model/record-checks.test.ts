import { describe, expect, it } from 'vitest';
import { quotedFigure, quotedFigureText, withinLimit } from './figure-limits';
import { recordProblem, type RecordKind, type RecordOf } from './record-checks';

const lot = { id: 'l', ticker: 'ACME', shares: 10, buyPrice: 1, currentPrice: 2 };
const goal = { id: 'g', label: 'Roof', targetCents: 100, currentCents: 0, deadlineYear: null };
const event = { id: 'e', year: 2030, amount: 5, kind: 'inflow' as const, label: '' };
const account = { id: 'r', label: 'IRA', kind: 'roth' as const, balance: 1, contribution: 0, employerMatch: 0 };
const bank = { id: 'b', type: 'Checking', name: 'Main', openingBalanceCents: 0 };
const entry = { date: '2024-01-02', descr: 'Café', memo: '', type: 'debit' as const, amountCents: 455 };

function check<K extends RecordKind>(kind: K, record: RecordOf[K], change: Record<string, unknown>) {
  return recordProblem(kind, { ...record, ...change } as RecordOf[K]);
}

describe('recordProblem', () => {
  it.each([
    ['stockLot', lot, {}],
    ['stockLot', lot, { shares: 1e12, buyPrice: -1e12, currentPrice: 0.0001 }],
    ['goal', goal, { targetCents: 1e14, deadlineYear: 2040 }],
    ['oneTimeEvent', event, { amount: -1e12 }],
    ['retirementAccount', account, { balance: 999_999_999_999.99 }],
    ['bankAccount', bank, { openingBalanceCents: -1e14 }],
    ['entry', entry, { amountCents: 1e14 }],
  ] as const)('takes a usable %s', (kind, record, change) => {
    expect(check(kind, record, change)).toBeNull();
  });

  it.each([
    ['stockLot', lot, { shares: 1e308 }, 'stock lot "ACME"',
      'the shares figure (1e+308) is beyond what Tallowmere can use (at most 1,000,000,000,000)'],
    ['stockLot', lot, { shares: 1e12 + 1 }, 'stock lot "ACME"',
      'the shares figure (1,000,000,000,001) is beyond what Tallowmere can use (at most 1,000,000,000,000)'],
    ['stockLot', lot, { currentPrice: Infinity }, 'stock lot "ACME"',
      'the current price figure (infinity) is beyond what Tallowmere can use (at most 1,000,000,000,000)'],
    ['stockLot', lot, { buyPrice: Number.NaN }, 'stock lot "ACME"', 'the buy price figure (not a number) is not a number'],
    ['stockLot', lot, { shares: null }, 'stock lot "ACME"', 'the shares figure (empty) is not a number'],
    ['stockLot', lot, { ticker: 7 }, 'stock lot', 'the ticker is missing or not text'],
    ['goal', goal, { targetCents: 1e14 + 1 }, 'goal "Roof"',
      'the target figure (1,000,000,000,000.01) is beyond what Tallowmere can use (at most 1,000,000,000,000)'],
    ['goal', goal, { deadlineYear: 'soon' }, 'goal "Roof"', 'the deadline ("soon") is not a year'],
    ['oneTimeEvent', event, { amount: '12' }, 'one-time event "2030"', 'the amount figure ("12") is not a number'],
    ['oneTimeEvent', event, { kind: 'gift' }, 'one-time event "2030"', 'the kind ("gift") is not one of inflow, outflow'],
    ['retirementAccount', account, { kind: undefined }, 'retirement account "IRA"',
      'the kind (undefined) is not one of traditional, roth, taxable'],
    ['bankAccount', bank, { openingBalanceCents: -Infinity }, 'bank account "Main"',
      'the opening balance figure (−infinity) is beyond what Tallowmere can use (at most 1,000,000,000,000)'],
    ['entry', entry, { amountCents: 2e20 }, 'register entry "Café" of 2024-01-02',
      'the amount figure (2000000000000000000) is beyond what Tallowmere can use (at most 1,000,000,000,000)'],
    ['entry', { ...entry, descr: '' }, { date: 5 }, 'register entry', 'the date is missing or not text'],
  ] as const)('refuses a %s with %j', (kind, record, change, name, problem) => {
    expect(check(kind, record, change)).toEqual({ record: name, problem });
  });
});

describe('the limits', () => {
  it('holds finite numbers within the limit, either sign, and nothing else', () => {
    expect([1e12, -1e12, 0, 1e12 + 1, Infinity, Number.NaN, '5', null].map((v) => withinLimit(v, 1e12))).toEqual([
      true, true, true, false, false, false, false, false,
    ]);
  });

  it('quotes figures readably, and huge or non-finite ones as such', () => {
    expect([1234.5, -0.25, 1e15, 1e308, -1e20, -Infinity, Number.NaN].map(quotedFigure)).toEqual([
      '1,234.5', '\u22120.25', '1000000000000000', '1e+308', '\u2212100000000000000000000', '\u2212infinity', 'not a number',
    ]);
  });

  it.each([
    ['N/A', '"N/A"'],
    ['123456789012345678901234', '"123456789012345678901234"'],
    ['9'.repeat(300), `"${'9'.repeat(16)}…" (300 characters)`],
  ])('quotes the figure text %s whole when short, cut with its length when long', (text, quoted) => {
    expect(quotedFigureText(text)).toBe(quoted);
  });
});
