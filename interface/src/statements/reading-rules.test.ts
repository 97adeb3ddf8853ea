import { describe, expect, it } from 'vitest';
import { parseStatement } from './parse-statement';

const TODAY = '2026-12-18';

/** What an entry is known by: its date, import id and, where it differs, the id the former reading gave it. */
const ids = (filename: string, text: string) =>
  parseStatement(filename, text, { today: TODAY }).entries.map(({ date, importId, priorImportId }) => ({ date, importId, priorImportId }));

describe('readings mended since files were imported', () => {
  it.each<[string, string, string, { date: string; importId: string; priorImportId?: string }[]]>([
    [
      'a CSV of two-digit years reads 97 as 1997, keeping the id it had as 2097',
      'a.csv',
      ['Date,Description,Amount', '10/11/97,Rent,-500', '10/11/24,Rent,-500'].join('\n'),
      [
        { date: '1997-10-11', importId: 'csv:1997-10-11|50000|d|rent#0', priorImportId: 'csv:2097-10-11|50000|d|rent#0' },
        { date: '2024-10-11', importId: 'csv:2024-10-11|50000|d|rent#0', priorImportId: undefined },
      ],
    ],
    [
      'a QIF of two-digit years',
      'a.qif',
      ['!Type:Bank', 'D10/11/97', 'T-5.00', 'PShop', '^', "D1/2/24", 'T7', '^'].join('\n'),
      [
        { date: '1997-10-11', importId: 'qif:1997-10-11|500|d|shop#0', priorImportId: 'qif:2097-10-11|500|d|shop#0' },
        { date: '2024-01-02', importId: 'qif:2024-01-02|700|c|(no description)#0', priorImportId: undefined },
      ],
    ],
    [
      // The row of 1e3 was read as 13.00 and counted among the rows of its key.
      'a CSV whose refused amount was counted with a later row of the same key',
      'a.csv',
      ['Date,Description,Amount', '2024-01-02,Shop,1e3', '2024-01-02,Shop,13'].join('\n'),
      [{ date: '2024-01-02', importId: 'csv:2024-01-02|1300|c|shop#0', priorImportId: 'csv:2024-01-02|1300|c|shop#1' }],
    ],
    [
      'a CSV of unsigned amounts and a type column, dated with a two-digit year: the id of the first reading of both',
      'a.csv',
      ['Date,Description,Amount,Type', '10/11/97,Rent,500,Debit'].join('\n'),
      [{ date: '1997-10-11', importId: 'csv:1997-10-11|50000|d|rent#0', priorImportId: 'csv:2097-10-11|50000|c|rent#0' }],
    ],
    [
      'a file read alike both ways gains no prior id',
      'a.csv',
      ['Date,Description,Amount', '2024-01-02,Shop,-5'].join('\n'),
      [{ date: '2024-01-02', importId: 'csv:2024-01-02|500|d|shop#0', priorImportId: undefined }],
    ],
  ])('%s', (_, filename, text, expected) => {
    expect(ids(filename, text)).toEqual(expected);
  });

  it.each<[string, string, string[]]>([
    ['a.csv', ['Date,Amount', '2024-01-02,1e400', '2024-01-03,0x10', '2024-01-04,5'].join('\n'), ['Line 2: no usable amount', 'Line 3: no usable amount']],
    ['a.qif', ['!Type:Bank', 'D01/02/2024', 'T1e3', '^', 'D01/04/2024', 'T5', '^'].join('\n'), ['Record at line 2: no usable amount']],
    [
      'a.ofx',
      ['<OFX><STMTTRN><DTPOSTED>20240102<TRNAMT>1e3<FITID>a', '<STMTTRN><DTPOSTED>20240104<TRNAMT>5<FITID>b'].join('\n'),
      ['OFX a: unusable TRNAMT "1e3"'],
    ],
  ])('refuses amounts written with an exponent or a hex prefix in %s', (filename, text, issues) => {
    const parsed = parseStatement(filename, text, { today: TODAY });
    expect(parsed.issues.map((issue) => issue.detail)).toEqual(issues);
    expect(parsed.entries.map((entry) => entry.amountCents)).toEqual([500]);
  });
});
