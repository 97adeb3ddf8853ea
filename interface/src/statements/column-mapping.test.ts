import { describe, expect, it } from 'vitest';
import {
  type ColumnMapping,
  layoutSignature,
  mappingForLayout,
  mappingIsComplete,
  parseWithMapping,
  previewTable,
  previewWithMapping,
  readColumnMapping,
  suggestMapping,
} from './column-mapping';
import { parseCsv } from './csv';

const lines = (...rows: string[]): string => rows.join('\r\n');

/** A headerless semicolon export with decimal commas: date; text; amount; balance. */
const SEMICOLON = lines(
  '15/01/2026;CARD 1234 CORNER COFFEE;-4,50;1.995,50',
  '16/01/2026;SALARY ACME LTD;1.500,00;3.495,50',
  '16/01/2026;CARD 1234 CORNER COFFEE;-4,50;3.491,00',
  'Total;;;',
);
const SEMICOLON_LAYOUT = { delimiter: ';', headerLine: undefined, firstDataLine: 1 } as const;

const mapping = (patch: Partial<ColumnMapping>): ColumnMapping => ({
  delimiter: ';',
  headerLine: null,
  firstDataLine: 1,
  roles: ['date', 'description', 'amount', 'balance'],
  dateOrder: 'dmy',
  decimalMark: ',',
  ...patch,
});

describe('parseWithMapping', () => {
  it('reads a headerless semicolon file with decimal commas into entries, issues and counted ids', () => {
    expect(parseWithMapping(SEMICOLON, mapping({}))).toEqual({
      dateOrder: 'dmy',
      suggestedOpeningCents: 200000,
      entries: [
        {
          date: '2026-01-15', descr: 'CARD 1234 CORNER COFFEE', memo: '', type: 'debit', amountCents: 450,
          importId: 'csv:2026-01-15|450|d|card 1234 corner coffee#0', sourceRow: 1, rawText: '15/01/2026;CARD 1234 CORNER COFFEE;-4,50;1.995,50',
        },
        {
          date: '2026-01-16', descr: 'SALARY ACME LTD', memo: '', type: 'credit', amountCents: 150000,
          importId: 'csv:2026-01-16|150000|c|salary acme ltd#0', sourceRow: 2, rawText: '16/01/2026;SALARY ACME LTD;1.500,00;3.495,50',
        },
        {
          date: '2026-01-16', descr: 'CARD 1234 CORNER COFFEE', memo: '', type: 'debit', amountCents: 450,
          importId: 'csv:2026-01-16|450|d|card 1234 corner coffee#0', sourceRow: 3, rawText: '16/01/2026;CARD 1234 CORNER COFFEE;-4,50;3.491,00',
        },
      ],
      issues: [{ issueType: 'bad_date', detail: 'Line 4: unusable date "Total"', sourceRow: 4, rawText: 'Total;;;' }],
    });
  });

  it('yields exactly what the header reader yields for the same file mapped by hand', () => {
    const text = lines(
      'Posted,Payee,Paid out,Paid in,Note,Running',
      '01/05/2024,Coffee,3.50,,,996.50',
      '01/05/2024,Coffee,3.50,,second cup,993.00',
      'someday,Mystery,1.00,,,',
      '01/06/2024,Salary,,"1,200.00",June,"2,193.00"',
      '01/07/2024,Nothing,,,,',
    );
    // The header reader knows these columns once they carry its words.
    const named = text.replace('Posted,Payee,Paid out,Paid in,Note,Running', 'Date,Description,Debit,Credit,Memo,Balance');
    const byHand = mapping({
      delimiter: ',',
      headerLine: 1,
      firstDataLine: 2,
      roles: ['date', 'description', 'debit', 'credit', 'memo', 'balance'],
      dateOrder: 'mdy',
      decimalMark: '.',
    });
    const expected = parseCsv(named, 'mdy');
    expect(expected.entries).toHaveLength(3);
    expect(parseWithMapping(text, byHand)).toEqual({
      ...expected,
      entries: expected.entries.map((entry, at) => ({ ...entry, rawText: text.split('\r\n')[entry.sourceRow! - 1] ?? at })),
    });
  });

  it.each<[string, Partial<ColumnMapping>, string, [number, string][]]>([
    ['a point mark reads commas as thousands', { decimalMark: '.' }, '15/01/2026;A;1,234.5;', [[123450, 'credit']]],
    ['a comma mark reads points as thousands', { decimalMark: ',' }, '15/01/2026;A;-1.234;', [[123400, 'debit']]],
    ['the chosen date order reads 03/04 as 4 March', { dateOrder: 'mdy' }, '03/04/2026;A;2,00;', [[200, 'credit']]],
    ['columns past the roles are left alone', { roles: ['date', 'ignore', 'amount'] }, '15/01/2026;A;2,00;x;y', [[200, 'credit']]],
  ])('%s', (_, patch, line, expected) => {
    const reading = parseWithMapping(line, mapping(patch));
    expect(reading.issues).toEqual([]);
    expect(reading.entries.map((e) => [e.amountCents, e.type])).toEqual(expected);
    if (patch.dateOrder === 'mdy') expect(reading.entries[0]!.date).toBe('2026-03-04');
  });

  it.each([
    ['CRLF', SEMICOLON],
    ['bare carriage return', SEMICOLON.replaceAll('\r\n', '\r')],
  ])('reads no more than the first rows for the preview (%s line ends)', (_, text) => {
    const preview = previewWithMapping(text, mapping({}), 2);
    expect(preview.entries.map((e) => e.sourceRow)).toEqual([1, 2]);
    expect(preview.issues).toEqual([]);
  });
});

describe('layoutSignature', () => {
  const headed = (header: string, ...rows: string[]) => lines('Account;12345678', '', header, ...rows);
  const headedLayout = { delimiter: ';', headerLine: 3, firstDataLine: 4 } as const;

  it.each<[string, string, string, boolean]>([
    ['the same header with other rows', headed('Buchung;Text;Betrag', '1;a;2'), headed('Buchung;Text;Betrag', '9;z;8', '7;y;6'), true],
    ['the same header in other case and spacing', headed('Buchung;Text;Betrag'), headed('BUCHUNG;Text ;betrag'), true],
    ['another header', headed('Buchung;Text;Betrag'), headed('Buchung;Text;Saldo'), false],
  ])('%s', (_, a, b, alike) => {
    expect(layoutSignature(a, headedLayout) === layoutSignature(b, headedLayout)).toBe(alike);
  });

  it.each<[string, string, string, boolean]>([
    ['other rows of the same shape', SEMICOLON, lines('01/02/2026;RENT;-900,00;10,00', '02/02/2026;GROCER;-12,30;-2,30'), true],
    ['a debit column empty on other rows', lines('15/01/2026;A;4,50;', '16/01/2026;B;;9,00'), lines('15/02/2026;C;;1,00', '16/02/2026;D;;2,00'), true],
    ['one column more', SEMICOLON, lines('15/01/2026;A;-4,50;1,00;x'), false],
    ['text where a number was', SEMICOLON, lines('15/01/2026;A;B;1,00'), false],
  ])('headerless, %s', (_, a, b, alike) => {
    expect(layoutSignature(a, SEMICOLON_LAYOUT) === layoutSignature(b, SEMICOLON_LAYOUT)).toBe(alike);
  });

  it('tells delimiters apart', () => {
    const commas = SEMICOLON.replaceAll(',', '.').replaceAll(';', ',');
    expect(layoutSignature(commas, { ...SEMICOLON_LAYOUT, delimiter: ',' })).not.toBe(layoutSignature(SEMICOLON, SEMICOLON_LAYOUT));
  });
});

describe('previewTable and suggestMapping', () => {
  it('cuts the header and the first rows at the delimiter', () => {
    const text = lines('Bank;Acct', 'A;B;C', '1;"x;y";3;4', '5;6;7');
    expect(previewTable(text, { delimiter: ';', headerLine: 2, firstDataLine: 3 }, 1)).toEqual({
      header: ['A', 'B', 'C'],
      rows: [{ line: 3, fields: ['1', 'x;y', '3', '4'] }],
      columnCount: 4,
    });
  });

  it.each<[string, string, Partial<ColumnMapping>]>([
    ['a dated semicolon file with decimal commas', SEMICOLON, { roles: ['date', 'description', 'amount', 'ignore'], dateOrder: 'dmy', decimalMark: ',' }],
    ['month-first dates and points', lines('01/25/2026;x;Coffee shop;4.50'), { roles: ['date', 'ignore', 'description', 'amount'], dateOrder: 'mdy', decimalMark: '.' }],
    ['dates with dots, written day first', lines('01.02.2026;Coffee;4,50'), { roles: ['date', 'description', 'amount'], dateOrder: 'dmy', decimalMark: ',' }],
    ['undecided dates take the fallback', lines('01/02/2026;Coffee;4.50'), { roles: ['date', 'description', 'amount'], dateOrder: 'mdy', decimalMark: '.' }],
    [
      'an account number, which is no amount',
      lines('AT123456789012345678;Interest for the year;01.01.2014;+1,23', 'AT123456789012345678;Card payment at the bakery;02.01.2014;-4,50'),
      { roles: ['ignore', 'description', 'date', 'amount'], dateOrder: 'dmy', decimalMark: ',' },
    ],
    [
      'two number columns never filled on one row, as debit and credit',
      lines('15/01/2026;Coffee;4,50;', '16/01/2026;Salary;;1.500,00', '17/01/2026;Bakery;2,10;'),
      { roles: ['date', 'description', 'debit', 'credit'], dateOrder: 'dmy', decimalMark: ',' },
    ],
  ])('suggests a starting mapping for %s', (_, text, expected) => {
    const suggested = suggestMapping(text, SEMICOLON_LAYOUT, 'mdy');
    expect(suggested).toMatchObject({ ...expected, delimiter: ';', headerLine: null, firstDataLine: 1 });
  });

  it('starts from the roles a header names in words the reader knows, and fills in the rest from the rows', () => {
    const text = lines('id;created;amount;description', 'tx_00009TziTeST1NG1ZWIPGS;2018-02-25 12:34:56;-10;Tesco', 'tx_00009TziTeST1NG1ZWIPGT;2018-02-26 08:00:00;-2.5;Bakery');
    expect(suggestMapping(text, { delimiter: ';', headerLine: 1, firstDataLine: 2 }, 'mdy')).toMatchObject({
      headerLine: 1,
      firstDataLine: 2,
      roles: ['ignore', 'date', 'amount', 'description'],
      decimalMark: '.',
    });
  });

  it('applies a remembered mapping to a file whose preamble is longer', () => {
    const remembered = mapping({ headerLine: 3, firstDataLine: 4 });
    expect(mappingForLayout(remembered, { delimiter: ';', headerLine: 5, firstDataLine: 6 })).toEqual({ ...remembered, headerLine: 5, firstDataLine: 6 });
  });

  it.each<[ColumnMapping['roles'], boolean]>([
    [['date', 'amount'], true],
    [['date', 'credit'], true],
    [['description', 'amount'], false],
    [['date', 'balance'], false],
  ])('a mapping of %j is complete: %s', (roles, complete) => {
    expect(mappingIsComplete({ roles })).toBe(complete);
  });
});

describe('stored mappings', () => {
  it('reads back what was stored', () => {
    const stored = mapping({ headerLine: 2, firstDataLine: 3 });
    expect(readColumnMapping(JSON.stringify(stored))).toEqual(stored);
  });

  it.each<[string, string]>([
    ['not JSON', '{'],
    ['not an object', '3'],
    ['an unknown role', JSON.stringify(mapping({ roles: ['date', 'amount', 'fee' as 'memo'] }))],
    ['an unknown delimiter', JSON.stringify(mapping({ delimiter: ':' as ';' }))],
    ['a line number of zero', JSON.stringify(mapping({ firstDataLine: 0 }))],
    ['no decimal mark', JSON.stringify({ ...mapping({}), decimalMark: undefined })],
  ])('refuses %s', (_, json) => {
    expect(readColumnMapping(json)).toBeUndefined();
  });
});
