import { describe, expect, it } from 'vitest';
import { parseQif } from './qif';

const qif = (...lines: string[]): string => lines.join('\n');

describe('parseQif', () => {
  it('reads records into entries with memo and check number joined', () => {
    const text = qif(
      '!Type:Bank',
      'D03/04/2024',
      'T-1,234.50',
      'PLandlord',
      'MApril rent',
      'N1001',
      '^',
      '',
      'D03/05/2024',
      'U12.00',
      'T99.00',
      '^',
    );
    expect(parseQif(text, 'mdy')).toEqual({
      dateOrder: 'mdy',
      issues: [],
      entries: [
        {
          date: '2024-03-04', descr: 'Landlord', memo: 'April rent · 1001', type: 'debit', amountCents: 123450,
          importId: 'qif:2024-03-04|123450|d|landlord#0', sourceRow: 2,
          rawText: 'D03/04/2024 | T-1,234.50 | PLandlord | MApril rent | N1001',
        },
        {
          date: '2024-03-05', descr: '(no description)', memo: '', type: 'credit', amountCents: 1200,
          importId: 'qif:2024-03-05|1200|c|(no description)#0', sourceRow: 9, rawText: 'D03/05/2024 | U12.00 | T99.00',
        },
      ],
    });
  });

  it('turns an account block before the transactions into one bad_date issue', () => {
    const text = qif('!Account', 'NChecking', 'TBank', '^', '!Type:Bank', 'D2024-01-02', 'T5', 'PA', '^');
    const { entries, issues } = parseQif(text, 'mdy');
    expect(issues).toEqual([
      { issueType: 'bad_date', detail: 'Record at line 2: unusable date "(missing)"', sourceRow: 2, rawText: 'NChecking | TBank' },
    ]);
    expect(entries).toHaveLength(1);
  });

  it('reads a file whose lines end in bare carriage returns as the same file with line feeds', () => {
    const lines = ['!Type:Bank', 'D03/04/2024', 'T-12.50', 'PShop', '^', '', 'D03/05/2024', 'T99.00', '^', ''];
    const reading = parseQif(lines.join('\r'), 'mdy');
    expect(reading).toEqual(parseQif(qif(...lines), 'mdy'));
    expect(reading.entries.map((e) => [e.sourceRow, e.type, e.amountCents, e.rawText])).toEqual([
      [2, 'debit', 1250, 'D03/04/2024 | T-12.50 | PShop'],
      [7, 'credit', 9900, 'D03/05/2024 | T99.00'],
    ]);
  });

  it('takes a later U amount when the T value holds no number', () => {
    const text = qif('!Type:Bank', 'D2024-01-02', 'Tn/a', 'U12.34', '^');
    expect(parseQif(text, 'mdy').entries[0].amountCents).toBe(1234);
  });

  it('infers the date order from the D lines and reports unreadable records', () => {
    const text = qif(
      '!Type:CCard',
      "D1/15'24",
      'T5',
      '^',
      'D25/12/2024',
      'PNo amount',
      '^',
      'D26/12/2024',
      'T0.00',
      '^',
      'D27/12/2024',
      'T-1,5',
    );
    const { issues, dateOrder, entries } = parseQif(text, 'mdy');
    expect(dateOrder).toBe('dmy');
    expect(issues.map((i) => i.detail)).toEqual([
      'Record at line 2: unusable date "1/15\'24"',
      'Record at line 5: no usable amount',
      'Record at line 8: zero amount',
    ]);
    // The last record ends with the text, without a closing "^".
    expect(entries.map((e) => [e.date, e.type, e.amountCents])).toEqual([['2024-12-27', 'debit', 150]]);
  });
});
