import { describe, expect, it } from 'vitest';
import { CSV_COLUMNS_MISSING, parseCsv, splitCsvLine } from './csv';
import type { CsvDelimiter } from './csv-layout';

const csv = (...lines: string[]): string => lines.join('\r\n');

describe('splitCsvLine', () => {
  it.each<[string, string[]]>([
    ['a,b,c', ['a', 'b', 'c']],
    [' a , b ,', ['a', 'b', '']],
    ['"Smith, J",12.50', ['Smith, J', '12.50']],
    ['"say ""hi""",x', ['say "hi"', 'x']],
    ['ab"c,d"e,f', ['abc,de', 'f']],
    ['"unterminated, still one', ['unterminated, still one']],
    ['no commas here', ['no commas here']],
    ['', ['']],
  ])('splits %j', (line, fields) => {
    expect(splitCsvLine(line)).toEqual(fields);
  });

  it.each<[string, number, string[]]>([
    ['a,b,c,d', 2, ['a', 'b']],
    ['a,"b,c",d', 2, ['a', 'b,c']],
    ['a,b', 5, ['a', 'b']],
    [`a,${','.repeat(1_000_000)}`, 3, ['a', '', '']],
  ])('cuts out no more than the fields asked for (%#)', (line, maxFields, fields) => {
    expect(splitCsvLine(line, maxFields)).toEqual(fields);
  });

  it.each<[string, CsvDelimiter, string[]]>([
    ['a;"b;c";-1,50', ';', ['a', 'b;c', '-1,50']],
    ['a\t b, c \t"x\ty"', '\t', ['a', 'b, c', 'x\ty']],
    ['a|"b|c"|d,e', '|', ['a', 'b|c', 'd,e']],
    ['"say ""hi""";x', ';', ['say "hi"', 'x']],
  ])('splits %j at %j', (line, delimiter, fields) => {
    expect(splitCsvLine(line, Infinity, delimiter)).toEqual(fields);
  });
});

describe('parseCsv', () => {
  it('reads a signed amount column into debits and credits with counted ids', () => {
    const text = csv(
      'Date,Description,Amount,Memo',
      '01/05/2024,Coffee,-3.50,',
      '',
      '01/05/2024,Coffee,-3.50,second cup',
      '01/06/2024,Salary,"1,200.00",June',
    );
    expect(parseCsv(text, 'mdy')).toEqual({
      dateOrder: 'mdy',
      issues: [],
      entries: [
        {
          date: '2024-01-05', descr: 'Coffee', memo: '', type: 'debit', amountCents: 350,
          importId: 'csv:2024-01-05|350|d|coffee#0', sourceRow: 2, rawText: '01/05/2024,Coffee,-3.50,',
        },
        {
          date: '2024-01-05', descr: 'Coffee', memo: 'second cup', type: 'debit', amountCents: 350,
          importId: 'csv:2024-01-05|350|d|coffee#1', sourceRow: 4, rawText: '01/05/2024,Coffee,-3.50,second cup',
        },
        {
          date: '2024-01-06', descr: 'Salary', memo: 'June', type: 'credit', amountCents: 120000,
          importId: 'csv:2024-01-06|120000|c|salary#0', sourceRow: 5, rawText: '01/06/2024,Salary,"1,200.00",June',
        },
      ],
    });
  });

  it('reads a file whose lines end in bare carriage returns as the same file with CRLF', () => {
    const rows = ['Date,Description,Amount,Transaction Type', '6/12/15,Transfer,"1,000.00",debit', '', '6/13/15,Refund,12.50,credit', 'soon,Shop,1.00,debit'];
    const reading = parseCsv(rows.join('\r'), 'mdy');
    expect(reading).toEqual(parseCsv(csv(...rows), 'mdy'));
    expect(reading.entries.map((e) => [e.sourceRow, e.type, e.amountCents])).toEqual([
      [2, 'debit', 100000],
      [4, 'credit', 1250],
    ]);
    expect(reading.issues.map((i) => i.detail)).toEqual(['Line 5: unusable date "soon"']);
  });

  it('reports unreadable lines with their line numbers and goes on', () => {
    const text = csv('Date,Amount,Payee', 'yesterday,5,A', '2024-01-02,,B', '2024-01-03,0.00,C', '2024-01-04,0.004,D', '2024-01-05');
    const { entries, issues } = parseCsv(text, 'mdy');
    expect(entries).toEqual([]);
    expect(issues.map((i) => [i.issueType, i.detail, i.sourceRow])).toEqual([
      ['bad_date', 'Line 2: unusable date "yesterday"', 2],
      ['bad_amount', 'Line 3: no usable amount', 3],
      ['bad_amount', 'Line 4: zero amount', 4],
      ['bad_amount', 'Line 5: zero amount', 5],
      ['bad_amount', 'Line 6: no usable amount', 6],
    ]);
  });

  it.each([
    ['commas', 'Date,Amount,Payee', ',,', '2024-01-02,5,A', ' , ,\t', '"","",""'],
    ['semicolons', 'Datum;Betrag;Text', ';;', '02.01.2024;5;A', '\u00a0;;', '""; ;'],
  ])('reads rows of empty cells (%s) as blank lines: no issue, the numbering unchanged', (_name, header, ...rows) => {
    const { entries, issues } = parseCsv(csv(header, ...rows), 'dmy');
    expect([entries.map((e) => [e.sourceRow, e.amountCents]), issues]).toEqual([[[3, 500]], []]);
  });

  it('reports an empty date field of a short line', () => {
    const { issues } = parseCsv(csv('Description,Amount,Date', 'Shop,5'), 'mdy');
    expect(issues[0].detail).toBe('Line 2: unusable date ""');
  });

  it('gives Amount its role and Debit/Credit Amount theirs; a zero amount is not overridden', () => {
    const text = csv(
      'Date,Debit Amount,Credit Amount,Amount,Description',
      '2024-01-01,5.00,,,Shop',
      '2024-01-02,0,7.25,,Refund',
      '2024-01-03,9.00,,0.00,Zero',
    );
    const { entries, issues } = parseCsv(text, 'mdy');
    expect(entries.map((e) => [e.descr, e.type, e.amountCents])).toEqual([
      ['Shop', 'debit', 500],
      ['Refund', 'credit', 725],
    ]);
    expect(issues.map((i) => i.detail)).toEqual(['Line 4: zero amount']);
  });

  it('reads withdrawal and deposit amount columns as debits and credits', () => {
    const text = csv(
      'Posting Date,Withdrawal Amount,Deposit Amount,Merchant',
      '2024-02-01,45.10,,Grocer',
      '2024-02-02,,1000.00,Employer',
    );
    expect(parseCsv(text, 'mdy').entries.map((e) => [e.type, e.amountCents])).toEqual([
      ['debit', 4510],
      ['credit', 100000],
    ]);
  });

  it('reads European exports with decimal commas in quoted fields', () => {
    const text = csv('Datum Date,Betrag Amount,Name', '15/03/2024,"-1.234,56",Miete', '16/03/2024,"12,5",Zins');
    const { entries, dateOrder } = parseCsv(text, 'mdy');
    expect(dateOrder).toBe('dmy');
    expect(entries.map((e) => [e.date, e.type, e.amountCents])).toEqual([
      ['2024-03-15', 'debit', 123456],
      ['2024-03-16', 'credit', 1250],
    ]);
  });

  it.each<[string, string, string[], 'dmy' | 'mdy', 'dmy' | 'mdy']>([
    ['a first number above 12 forces day first', 'Account', ['13/01/2024', '02/01/2024'], 'mdy', 'dmy'],
    ['conflicting dates leave the fallback', 'Account', ['01/13/2024', '13/01/2024'], 'mdy', 'mdy'],
    ['a sort code column makes day first the fallback', 'Sort Code', ['01/02/2024'], 'mdy', 'dmy'],
    ['month-first dates still win over a sort code', 'SortCode', ['01/13/2024'], 'dmy', 'mdy'],
  ])('%s', (_name, column, dates, fallback, expected) => {
    const text = csv(`Date,${column},Amount`, ...dates.map((d) => `${d},12-34-56,1.00`));
    expect(parseCsv(text, fallback).dateOrder).toBe(expected);
  });

  it('takes the opening balance from the lowest row of the earliest day in a newest-first file', () => {
    const text = csv(
      'Date,Description,Debit,Credit,Balance',
      '2024-01-03,Rent,500.00,,1450.00',
      '2024-01-01,Coffee,5.00,,1950.00',
      '2024-01-01,Pay,,1000.00,1955.00',
      '2024-01-02,Nothing,,,',
    );
    // The bottom 2024-01-01 row is the first that happened: 1955.00 - 1000.00.
    expect(parseCsv(text, 'mdy').suggestedOpeningCents).toBe(95500);
  });

  it('takes the opening balance from the first row of the earliest day in an oldest-first file', () => {
    const text = csv('Date,Amount,Balance', '2024-01-01,-20,80', '2024-01-01,10,90', '2024-01-02,5,95');
    expect(parseCsv(text, 'mdy').suggestedOpeningCents).toBe(10000);
  });

  it('gives no opening balance when the earliest row has none or there is no balance column', () => {
    expect(parseCsv(csv('Date,Amount,Balance', '2024-01-01,-20,', '2024-01-02,5,95'), 'mdy').suggestedOpeningCents).toBeUndefined();
    expect(parseCsv(csv('Date,Amount', '2024-01-01,-20'), 'mdy').suggestedOpeningCents).toBeUndefined();
  });

  it.each([
    ['a header alone', 'Date,Amount'],
    ['a header followed by blank lines', 'Date,Amount\n\n   \r\n'],
    ['a single line without the needed columns', 'just,one,line'],
  ])('gives an empty result for %s', (_name, text) => {
    expect(parseCsv(text, 'dmy')).toEqual({ entries: [], issues: [], dateOrder: 'dmy' });
  });

  it.each([
    ['no date column', 'When,Amount\n2024-01-01,5'],
    ['no amount column', 'Date,Description\n2024-01-01,Shop'],
  ])('fails with %s', (_name, text) => {
    expect(() => parseCsv(text, 'mdy')).toThrow(CSV_COLUMNS_MISSING);
  });

  describe('a transaction type column', () => {
    const kinds = (text: string) => parseCsv(text, 'mdy').entries.map((e) => [e.descr, e.type, e.amountCents]);

    it.each<[string, string, (string | number)[][]]>([
      [
        'turns a file of unsigned amounts by its words, and leaves a row whose type names no way as the amount says',
        csv(
          'Date,Description,Amount,Transaction Type,Notes',
          '1/02/2024,Coffee,4.50,debit,',
          '1/03/2024,Pay,"1,200.00",Credit,',
          '1/04/2024,Cash, 60.00 , DR ,',
          '1/05/2024,Refund,3.00,cr,',
          '1/06/2024,ATM,20.00,Withdrawal,',
          '1/07/2024,Cheque,75.00,DEPOSIT,',
          '1/08/2024,Card,9.99,POS,',
          '1/09/2024,Blank,1.00,,',
        ),
        [
          ['Coffee', 'debit', 450], ['Pay', 'credit', 120000], ['Cash', 'debit', 6000], ['Refund', 'credit', 300],
          ['ATM', 'debit', 2000], ['Cheque', 'credit', 7500], ['Card', 'credit', 999], ['Blank', 'credit', 100],
        ],
      ],
      [
        'keeps the signs of a file that signs its amounts, whatever its types say',
        csv('Date,Type,Amount,Payee', '2024-01-02,credit,-4.50,Coffee', '2024-01-03,debit,12.00,Refund', '2024-01-04,debit,5.00,Shop'),
        [['Coffee', 'debit', 450], ['Refund', 'credit', 1200], ['Shop', 'credit', 500]],
      ],
      [
        'leaves unsigned amounts as credits when the types name no way',
        csv('Date,Type,Amount,Payee', '2024-01-02,POS,4.50,Coffee', '2024-01-03,Transfer,12.00,Savings'),
        [['Coffee', 'credit', 450], ['Savings', 'credit', 1200]],
      ],
      [
        'reads no type column beside debit and credit columns',
        csv('Date,Type,Debit,Credit,Payee', '2024-01-02,credit,4.50,,Coffee', '2024-01-03,debit,,12.00,Refund'),
        [['Coffee', 'debit', 450], ['Refund', 'credit', 1200]],
      ],
      [
        'reads only a column named for the type alone',
        csv('Date,Payment Type,Amount,Payee', '2024-01-02,debit,4.50,Coffee'),
        [['Coffee', 'credit', 450]],
      ],
      [
        'turns the amounts of a file read by its sniffed layout',
        csv('Datum;Omschrijving;Bedrag;Type', '02-01-2024;Koffie;4,50;Debit', '03-01-2024;Salaris;1.200,00;Credit'),
        [['Koffie', 'debit', 450], ['Salaris', 'credit', 120000]],
      ],
    ])('%s', (_, text, entries) => {
      expect(kinds(text)).toEqual(entries);
    });

    it('keeps, as prior ids, the ids of the reading that made every row a credit', () => {
      const text = csv(
        'Date,Description,Amount,Transaction Type',
        '2024-01-02,Transfer,10.00,credit',
        '2024-01-02,Transfer,10.00,debit',
        '2024-01-02,Transfer,10.00,credit',
      );
      expect(parseCsv(text, 'mdy').entries.map((e) => [e.importId, e.priorImportId])).toEqual([
        ['csv:2024-01-02|1000|c|transfer#0', undefined],
        ['csv:2024-01-02|1000|d|transfer#0', 'csv:2024-01-02|1000|c|transfer#1'],
        // A credit whose count moved because a row before it became a debit.
        ['csv:2024-01-02|1000|c|transfer#1', 'csv:2024-01-02|1000|c|transfer#2'],
      ]);
    });

    it('takes the opening balance from the turned amount', () => {
      const text = csv('Date,Amount,Type,Balance', '2024-01-01,20.00,debit,80.00', '2024-01-02,5.00,credit,85.00');
      expect(parseCsv(text, 'mdy').suggestedOpeningCents).toBe(10000);
    });
  });

  describe('files the first reader read without an entry', () => {
    const read = (text: string) => {
      const { entries, issues } = parseCsv(text, 'mdy');
      return { entries: entries.map((e) => [e.sourceRow, e.date, e.type, e.amountCents, e.importId]), issues: issues.map((i) => i.detail) };
    };

    it.each<[string, string, (string | number)[][]]>([
      [
        // Split at commas the whole header is one field holding "date" and "amount", so the first
        // reader took it and made every line an issue.
        'a semicolon file whose first line, as one comma field, names a date and an amount',
        csv('Date;Payee;Amount', '15.01.2024;Bakery;-4,50', '16.01.2024;Salary;"1.200,00"'),
        [
          [2, '2024-01-15', 'debit', 450, 'csv:2024-01-15|450|d|bakery#0'],
          [3, '2024-01-16', 'credit', 120000, 'csv:2024-01-16|120000|c|salary#0'],
        ],
      ],
      [
        'an English header over dates only the bank forms read',
        csv('"Date","Payee","Amount"', '"2025.12.04","Café","100.25"', '"2025/12/05","Rent","-700.00"'),
        [
          [2, '2025-12-04', 'credit', 10025, 'csv:2025-12-04|10025|c|café#0'],
          [3, '2025-12-05', 'debit', 70000, 'csv:2025-12-05|70000|d|rent#0'],
        ],
      ],
    ])('reads %s anew', (_, text, entries) => {
      expect(read(text)).toEqual({ entries, issues: [] });
    });

    it('keeps the first reading when it yields one entry, and when no reading yields any', () => {
      // Read again, the second line would become an entry, but the file may have been imported.
      expect(read(csv('Date,Payee,Amount', '2024-01-15,Bakery,-4.50', '2024/01/16,Salary,1200.00'))).toEqual({
        entries: [[2, '2024-01-15', 'debit', 450, 'csv:2024-01-15|450|d|bakery#0']],
        issues: ['Line 3: unusable date "2024/01/16"'],
      });
      expect(read(csv('Date;Amount', 'yesterday;5'))).toEqual({ entries: [], issues: ['Line 2: unusable date "yesterday;5"'] });
    });
  });

  describe('files the first reader refused', () => {
    const read = (text: string) => {
      const { entries, issues } = parseCsv(text, 'mdy');
      return { entries: entries.map((e) => [e.sourceRow, e.date, e.type, e.amountCents, e.descr]), issues: issues.map((i) => i.detail) };
    };

    it('reads a semicolon file with account details above a German header', () => {
      const text = csv(
        'Kontonummer;538917600',
        '',
        'Buchungstag;Wertstellung;Buchungstext;Betrag;Währung',
        '02.03.2018;02.03.2018;"Kartenzahlung REWE; Hamburg";-17,22;EUR',
        '01.03.2018;01.03.2018;Gehalt;1.234,56;EUR',
      );
      expect(read(text)).toEqual({
        entries: [
          [4, '2018-03-02', 'debit', 1722, 'Kartenzahlung REWE; Hamburg'],
          [5, '2018-03-01', 'credit', 123456, 'Gehalt'],
        ],
        issues: [],
      });
    });

    it('turns unsigned amounts by a direction column (Af Bij, CreditDebet)', () => {
      const ing = csv('"Datum","Naam / Omschrijving","Af Bij","Bedrag (EUR)"', '"20200213","Kosten","Af","1,25"', '"20200214","Rente","Bij","0,75"');
      expect(read(ing).entries).toEqual([
        [2, '2020-02-13', 'debit', 125, 'Kosten'],
        [3, '2020-02-14', 'credit', 75, 'Rente'],
      ]);
      const knab = csv('KNAB EXPORT;;;', 'Transactiedatum;CreditDebet;Bedrag;Omschrijving', '21-06-2019;D;827,75;Huur', '22-06-2019;C;10,00;Terug');
      expect(read(knab).entries).toEqual([
        [3, '2019-06-21', 'debit', 82775, 'Huur'],
        [4, '2019-06-22', 'credit', 1000, 'Terug'],
      ]);
    });

    it.each<[string, string]>([
      ['German Soll/Haben', 'Datum;Text;Soll;Haben\n31.12.2013;Zinsen;0,00;12,23\n30.12.2013;Steuer;34,56;0,00'],
      ['French Débit/Crédit', 'Date de valeur;Description;Débit;Crédit\n31.12.2013;Zinsen;;12.23\n30.12.2013;Steuer;34.56;'],
      ['Spanish Cargo/Abono', 'Fecha;Concepto;Cargo;Abono\n31/12/2013;Zinsen;;12,23\n30/12/2013;Steuer;34,56;'],
      ['Dutch Af/Bij columns', 'Datum\tOmschrijving\tAf\tBij\n31-12-2013\tZinsen\t\t12,23\n30-12-2013\tSteuer\t34,56\t'],
    ])('reads debit and credit columns named in %s', (_, text) => {
      expect(parseCsv(text, 'mdy').entries.map((e) => [e.date, e.type, e.amountCents])).toEqual([
        ['2013-12-31', 'credit', 1223],
        ['2013-12-30', 'debit', 3456],
      ]);
    });

    it.each([
      ['a headerless file', '18.09.2017;HOFER;-33,87;EUR\n19.09.2017;LIDL;-24,11;EUR'],
      ['a header of unknown names', 'Polozka;Castka;Den\nA;-5,00;02.01.2024'],
    ])('still refuses %s, for the column mapping to read', (_, text) => {
      expect(() => parseCsv(text, 'dmy')).toThrow(CSV_COLUMNS_MISSING);
    });
  });
});
