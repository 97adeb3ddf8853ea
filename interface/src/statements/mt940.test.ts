import { describe, expect, it } from 'vitest';
import { parseMt940 } from './mt940';
import { readDetails, readStatementLine } from './mt940-fields';
import { yearNear } from './year-window';

const TODAY = '2026-12-18';
const years = (digits: string): string => yearNear(digits, TODAY);
const sta = (...lines: string[]): string => lines.join('\r\n');

describe('readStatementLine', () => {
  it.each<[string, string, ReturnType<typeof readStatementLine>]>([
    ['value and entry date, decimal comma, bank reference', '2401020103D12,50NTRFNONREF//B4E07XM00J000023',
      { date: '2024-01-03', type: 'debit', amount: 12.5, reversal: false, reference: 'B4E07XM00J000023', party: '' }],
    ['no entry date: the value date', '240102C500NTRFREF-77',
      { date: '2024-01-02', type: 'credit', amount: 500, reversal: false, reference: 'REF-77', party: '' }],
    ['an amount ending in its comma', '2401020102D9,N192NONREF', { date: '2024-01-02', type: 'debit', amount: 9, reversal: false, reference: '', party: '' }],
    ['the third letter of the currency before the amount', '1701190119CN0,01NTRFNONREF//MB170119012058',
      { date: '2017-01-19', type: 'credit', amount: 0.01, reversal: false, reference: 'MB170119012058', party: '' }],
    ['a reversal of a credit takes money out', '0709040904RCR204,88NRTINONREF', { date: '2007-09-04', type: 'debit', amount: 204.88, reversal: true, reference: '', party: '' }],
    ['a reversal of a debit puts it back', '0709040904RD5,00NRTIX1', { date: '2007-09-04', type: 'credit', amount: 5, reversal: true, reference: 'X1', party: '' }],
    ['booked in January for a December value date', '2312310102D1,00NMSCNONREF', { date: '2024-01-02', type: 'debit', amount: 1, reversal: false, reference: '', party: '' }],
    ['booked in December for a January value date', '2401021231D1,00NMSCNONREF', { date: '2023-12-31', type: 'debit', amount: 1, reversal: false, reference: '', party: '' }],
    ['a 1997 statement', '970102D1,00NMSCNONREF', { date: '1997-01-02', type: 'debit', amount: 1, reversal: false, reference: '', party: '' }],
    ['the other party after a padded reference', '110527D000000001213,28N0440121470966      W.P. Jansen     ',
      { date: '2011-05-27', type: 'debit', amount: 1213.28, reversal: false, reference: '0121470966', party: 'W.P. Jansen' }],
    ['an entry date on no calendar: the value date', '2401021332D1,00NMSCNONREF', { date: '2024-01-02', type: 'debit', amount: 1, reversal: false, reference: '', party: '' }],
    ['a value date on no calendar', '240231D1,00NMSCNONREF', { problem: 'date' }],
    ['no date at all', 'D1,00NMSCNONREF', { problem: 'date' }],
    ['no mark', '240102X1,00NMSCNONREF', { problem: 'amount' }],
    ['no amount', '240102D,00NMSCNONREF', { problem: 'amount' }],
    ['no transaction type', '240102D1,00', { problem: 'amount' }],
  ])('%s', (_, line, expected) => {
    expect(readStatementLine(line, years)).toEqual(expected);
  });
});

describe('readDetails', () => {
  it.each<[string, string[], ReturnType<typeof readDetails>]>([
    ['free text, its lines joined with spaces', ['BEA   NR:XXX1234 21.05.11', 'DIRCKIII  KATWIJK'],
      { party: '', remittance: 'BEA NR:XXX1234 21.05.11 DIRCKIII KATWIJK', bookingText: '' }],
    ['German subfields, cut inside words', ['166?00GUTSCHRIFT?100399?20EREF+E2E 1?21SVWZ+Rech', 'nung 42?32KARL?33 KAUFMANN?30DRESDEFF'],
      { party: 'KARL KAUFMANN', remittance: 'Rechnung 42', bookingText: 'GUTSCHRIFT' }],
    ['German subfields without SEPA keywords', ['000>100987654321>20 HUUR>21 KANTOOR - FEB'], { party: '', remittance: 'HUUR KANTOOR - FEB', bookingText: '' }],
    ['Dutch codes, cut inside words', ['/TRTP/SEPA OVERBOEKING/EREF/01-01 12:00/BENM//NAME/CONTRA ACCOUN', 'T HOLDER/REMI/USTD//Factuur 7/'],
      { party: 'CONTRA ACCOUNT HOLDER', remittance: 'Factuur 7', bookingText: 'SEPA OVERBOEKING' }],
    ['nothing', [], { party: '', remittance: '', bookingText: '' }],
  ])('%s', (_, lines, expected) => {
    expect(readDetails(lines)).toEqual(expected);
  });
});

describe('parseMt940', () => {
  it('reads each statement of a file: lines, details, balances and the account', () => {
    const text = sta(
      '{1:F01BANKNL2AXXXX0000000000}{2:O940BANKNL2AXXXXN}{4:',
      ':20:STMT-1',
      ':25:NL81BANK0123456789',
      ':28C:1/1',
      ':60F:C240101EUR1000,00',
      ':61:2401020103D12,50NTRFNONREF//BR1',
      'NL47INGB9999999999',
      ':86:/TRTP/SEPA OVERBOEKING/NAME/Bakery Smit/REMI/USTD//Bread/',
      ':61:2401030103RCR2,00NRTINONREF',
      ':86:Returned card payment',
      '-}',
      '{4:',
      ':20:STMT-2',
      ':25:NL81BANK0123456789',
      ':60M:C240103EUR985,50',
      ':61:240105C100,NTRFNONREF',
      ':86:166?00GUTSCHRIFT?20SVWZ+Salary Jan?32ACME',
      ' GMBH',
      ':62F:C240105EUR1085,50',
      ':86:end of statement',
      '-}',
    );
    expect(parseMt940(text, TODAY)).toEqual({
      entries: [
        {
          date: '2024-01-03', descr: 'Bakery Smit', memo: 'Bread · SEPA OVERBOEKING', type: 'debit', amountCents: 1250,
          importId: 'mt940:2024-01-03|1250|d|br1|bakery smit#0', sourceRow: 6,
          rawText: ':61:2401020103D12,50NTRFNONREF//BR1 | NL47INGB9999999999 | :86:/TRTP/SEPA OVERBOEKING/NAME/Bakery Smit/REMI/USTD//Bread/',
        },
        {
          date: '2024-01-03', descr: 'Returned card payment', memo: 'Reversal', type: 'debit', amountCents: 200,
          importId: 'mt940:2024-01-03|200|d||returned card payment#0', sourceRow: 9,
          rawText: ':61:2401030103RCR2,00NRTINONREF | :86:Returned card payment',
        },
        {
          date: '2024-01-05', descr: 'ACME GMBH', memo: 'Salary Jan · GUTSCHRIFT', type: 'credit', amountCents: 10000,
          importId: 'mt940:2024-01-05|10000|c||acme gmbh#0', sourceRow: 16,
          rawText: ':61:240105C100,NTRFNONREF | :86:166?00GUTSCHRIFT?20SVWZ+Salary Jan?32ACME |  GMBH',
        },
      ],
      issues: [],
      suggestedOpeningCents: 100000,
      closingBalance: { balanceCents: 108550, date: '2024-01-05' },
      accountIdHint: '••6789',
    });
  });

  it('reports statement lines that give no entry, with their line and text', () => {
    const text = sta(':20:X', ':61:240231D1,00NMSCNONREF', ':86:a', ':61:240102D,00NMSC', ':61:240102C0,00NMSCNONREF', ':61:240102C0,01NMSCNONREF');
    const { entries, issues } = parseMt940(text, TODAY);
    expect(entries.map((entry) => entry.amountCents)).toEqual([1]);
    expect(issues).toEqual([
      { issueType: 'bad_date', detail: 'MT940 line 2: unusable date "240231D1,0"', sourceRow: 2, rawText: ':61:240231D1,00NMSCNONREF | :86:a' },
      { issueType: 'bad_amount', detail: 'MT940 line 4: no usable amount', sourceRow: 4, rawText: ':61:240102D,00NMSC' },
      { issueType: 'bad_amount', detail: 'MT940 line 5: zero amount', sourceRow: 5, rawText: ':61:240102C0,00NMSCNONREF' },
    ]);
  });

  it.each<[string, string, Partial<ReturnType<typeof parseMt940>>]>([
    [
      'debit balances are negative; the latest closing and the earliest opening count',
      sta(':20:A', ':25:1', ':60F:D240201EUR5,00', ':61:240201D1,NMSCX', ':62F:D240201EUR6,00', ':20:B', ':25:1', ':60F:C240101EUR7,00', ':62F:C240102EUR7,00'),
      { suggestedOpeningCents: 700, closingBalance: { balanceCents: -600, date: '2024-02-01' }, accountIdHint: '1' },
    ],
    [
      'statements of two accounts state no balance of the account imported into',
      sta(':20:A', ':25:1111', ':60F:C240101EUR5,00', ':61:240101D1,NMSCX', ':62F:C240101EUR4,00', ':20:B', ':25:2222', ':60F:C240101EUR1,00', ':62F:C240101EUR1,00'),
      { accountIdHint: '••1111' },
    ],
    [
      'a statement without lines still closes on its balance; no opening is suggested without entries',
      sta(':20:A', ':25:51210600/9223382012EUR', ':60F:C240101EUR5,00', ':62F:C240101EUR5,00'),
      { closingBalance: { balanceCents: 500, date: '2024-01-01' }, accountIdHint: '••2012' },
    ],
  ])('%s', (_, text, balances) => {
    const { suggestedOpeningCents, closingBalance, accountIdHint } = parseMt940(text, TODAY);
    expect({ suggestedOpeningCents, closingBalance, accountIdHint }).toEqual({ suggestedOpeningCents: undefined, closingBalance: undefined, accountIdHint: undefined, ...balances });
  });

  it('gives identical lines ids that differ by their count and stay the same when read again', () => {
    const text = sta(':20:A', ':61:240102D3,50NMSCNONREF', ':86:Coffee', ':61:240102D3,50NMSCNONREF', ':86:Coffee');
    const ids = parseMt940(text, TODAY).entries.map((entry) => entry.importId);
    expect(ids).toEqual(['mt940:2024-01-02|350|d||coffee#0', 'mt940:2024-01-02|350|d||coffee#1']);
    expect(parseMt940(text, TODAY).entries.map((entry) => entry.importId)).toEqual(ids);
  });

  it('reads a details field of 200,000 lines', () => {
    const text = `:20:A\n:61:240102D3,50NMSCNONREF\n:86:${'word\n'.repeat(200_000)}`;
    const [only] = parseMt940(text, TODAY).entries;
    expect([only.descr.length, only.amountCents]).toEqual(['word '.repeat(200_000).trim().length, 350]);
  });

  it('reads lines that end in bare carriage returns and the :86: fields a bank repeats', () => {
    const text = [':20:A', ':61:240102D3,50NMSCNONREF', ':86:FIRST LINE', ':86:SECOND LINE', ':62F:C240102EUR1,00'].join('\r');
    expect(parseMt940(text, TODAY).entries.map((entry) => entry.descr)).toEqual(['FIRST LINE SECOND LINE']);
  });
});
