import { describe, expect, it } from 'vitest';
import { type CsvLayout, sniffCsvLayout } from './csv-layout';

const lines = (...rows: string[]): string => rows.join('\r\n');

describe('sniffCsvLayout', () => {
  it.each<[string, string, CsvLayout]>([
    ['commas', lines('Date,Description,Amount', '2024-01-02,Shop,-5.00'), { delimiter: ',', headerLine: 1, firstDataLine: 2 }],
    [
      'semicolons with decimal commas (one comma a line, more semicolons)',
      lines('Buchungstag;Text;Betrag', '02.01.2024;Shop;-5,00', '03.01.2024;Lohn;1.200,00'),
      { delimiter: ';', headerLine: 1, firstDataLine: 2 },
    ],
    ['tabs', lines('Date\tPayee\tAmount', '2024-01-02\tShop, Inc.\t-5.00'), { delimiter: '\t', headerLine: 1, firstDataLine: 2 }],
    ['pipes', lines('Date|Payee|Amount', '2024-01-02|Shop|-5.00', '2024-01-03|Cafe|-2.00'), { delimiter: '|', headerLine: 1, firstDataLine: 2 }],
    [
      'semicolons inside quotes do not count',
      lines('"Date","Payee","Amount"', '"2024-01-02","A; B; C; D","-5.00"', '"2024-01-03","E; F; G","-2.00"'),
      { delimiter: ',', headerLine: 1, firstDataLine: 2 },
    ],
    [
      'commas inside quotes do not count',
      lines('"Datum";"Naam";"Bedrag"', '"02-01-2024";"Shop, Inc., Ltd";"5,00"', '"03-01-2024";"A, B, C";"7,00"'),
      { delimiter: ';', headerLine: 1, firstDataLine: 2 },
    ],
    [
      'lines of account details above the header',
      lines('Account details for:,FRANK 666', 'Available Balance,"6,666.66"', '', 'Date,Description,Amount,Balance', '01/02/2024,Shop,-5.00,10.00'),
      { delimiter: ',', headerLine: 4, firstDataLine: 5 },
    ],
    [
      'a title line of the table width above a header in another language',
      lines('KNAB EXPORT;;;;', 'Rekeningnummer;Transactiedatum;CreditDebet;Bedrag;Omschrijving', 'NL99;21-06-2019;D;827,75;Rent'),
      { delimiter: ';', headerLine: 2, firstDataLine: 3 },
    ],
    [
      'a header of unknown names, recognised by holding no data',
      lines('Polozka;Castka;Den', 'A;-5,00;02.01.2024', 'B;-7,00;03.01.2024'),
      { delimiter: ';', headerLine: 1, firstDataLine: 2 },
    ],
    [
      'semicolons on every line though free text makes their count vary, one decimal comma a data line',
      lines('Konto;Datum;Betrag;Text', '1;2013-07-03;150,00;A;B', '1;2013-07-01;0,00;C', '1;2013-07-01;-5,00;D;E;F', '1;2013-07-01;-7,00;G'),
      { delimiter: ';', headerLine: 1, firstDataLine: 2 },
    ],
    [
      'names with digits in them are still names',
      lines('Kontonummer;Buchungstag;VWZ1;VWZ2;Betrag', '1234;10.10.2017;Miete;Oktober;-98,76'),
      { delimiter: ';', headerLine: 1, firstDataLine: 2 },
    ],
    ['a first line of data: no header', lines('18.09.2017;HOFER;-33,87;EUR', '19.09.2017;LIDL;-24,11;EUR'), { delimiter: ';', headerLine: undefined, firstDataLine: 1 }],
    ['a first line of numbers only: no header', lines('1;Shop;5', '2;Cafe;7'), { delimiter: ';', headerLine: undefined, firstDataLine: 1 }],
    ['a title line above headerless data', lines('Export', '', '01/02/2024,Shop,-5.00', '01/03/2024,Cafe,-2.00'), { delimiter: ',', headerLine: undefined, firstDataLine: 3 }],
    ['one column', lines('Date', '2024-01-02'), { delimiter: ',', headerLine: 1, firstDataLine: 2 }],
    ['an empty text', '', { delimiter: ',', headerLine: undefined, firstDataLine: 1 }],
  ])('finds %s', (_, text, layout) => {
    expect(sniffCsvLayout(text)).toEqual(layout);
  });

  it('looks only at the first lines, so a file of millions of delimiters costs one pass at most', () => {
    const text = `Date;Amount\n02.01.2024;5\n${';'.repeat(5_000_000)}\n${'x;\n'.repeat(1_000_000)}`;
    expect(sniffCsvLayout(text)).toEqual({ delimiter: ';', headerLine: 1, firstDataLine: 2 });
  });
});
