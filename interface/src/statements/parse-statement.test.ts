import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { CAMT_DAMAGED } from './camt-xml';
import { CSV_COLUMNS_MISSING } from './csv';
import { parseStatement, UNRECOGNIZED_FILE } from './parse-statement';

describe('parseStatement', () => {
  it.each([
    ['bank.qfx', 'OFXHEADER:100\n<STMTTRN>', 'ofx'],
    ['export.csv', 'Date,Description,Amount\n2024-01-01,<ofx> shop,5', 'ofx'],
    ['statement.txt', 'x\nofxheader:100', 'ofx'],
    ['statement.txt', 'x\n  !type:Bank\nD1/1/24\nT5\n^', 'qif'],
    ['STATEMENT.QIF', 'D1/1/24', 'qif'],
    ['STATEMENT.CSV', 'Date;Amount', 'csv'],
    ['statement.ofx', 'Date,Amount', 'csv'],
    ['statement.xml', '<Document><BkToCstmrStmt/></Document>', 'camt'],
    ['statement.txt', ':20:REF\n:25:123\n:61:240102D1,00NMSCNONREF', 'mt940'],
  ])('recognises %s holding %j as %s', (filename, text, format) => {
    expect(parseStatement(filename, text).format).toBe(format);
  });

  it('fails on a file of no known format', () => {
    expect(() => parseStatement('notes.txt', 'nothing to see')).toThrow(UNRECOGNIZED_FILE);
  });

  it('passes the preferred date order on as the fallback', () => {
    const text = 'Date,Amount\n03/04/2024,5';
    expect(parseStatement('a.csv', text, { preferDayFirst: true }).entries[0].date).toBe('2024-04-03');
    expect(parseStatement('a.csv', text, { preferDayFirst: false }).entries[0].date).toBe('2024-03-04');
    expect(parseStatement('a.qif', '!Type:Bank\nD03/04/2024\nT5\n^', { preferDayFirst: true }).dateOrder).toBe('dmy');
  });

  const huge = '9'.repeat(400);
  it.each<[string, string, string[]]>([
    [
      'a.csv',
      ['Date,Amount', '2024-13-45,5', '02/31/2024,5', `2024-01-02,${huge}`, `2024-01-03,-${huge}.00`, '2024-01-04,5'].join('\n'),
      ['bad_date: Line 2: unusable date "2024-13-45"', 'bad_date: Line 3: unusable date "02/31/2024"', 'bad_amount: Line 4: no usable amount', 'bad_amount: Line 5: no usable amount'],
    ],
    [
      'a.qif',
      ['!Type:Bank', 'D02/31/2024', 'T5', '^', 'D01/02/2024', `T${huge}`, '^', 'D01/04/2024', 'T5', '^'].join('\n'),
      ['bad_date: Record at line 2: unusable date "02/31/2024"', 'bad_amount: Record at line 5: no usable amount'],
    ],
    [
      'a.ofx',
      [
        '<OFX><STMTTRN><DTPOSTED>ABCDEFGH<TRNAMT>-5<FITID>a',
        `<STMTTRN><DTPOSTED>20240230<TRNAMT>-5<FITID>b`,
        `<STMTTRN><DTPOSTED>20240102<TRNAMT>${huge}<FITID>c`,
        '<STMTTRN><DTPOSTED>20240104<TRNAMT>5<FITID>d',
      ].join('\n'),
      ['bad_date: OFX a: unusable DTPOSTED "ABCDEFGH"', 'bad_date: OFX b: unusable DTPOSTED "20240230"', `bad_amount: OFX c: unusable TRNAMT "${huge.slice(0, 16)}…" (400 characters)`],
    ],
  ])('reports days on no calendar and amounts beyond a trillion in %s as issues', (filename, text, issues) => {
    const parsed = parseStatement(filename, text);
    expect(parsed.issues.map((issue) => `${issue.issueType}: ${issue.detail}`)).toEqual(issues);
    expect(parsed.entries.map((entry) => [entry.date, entry.amountCents])).toEqual([['2024-01-04', 500]]);
  });

  // Blank lines once made the format detection quadratic: 100,000 of them took 11.7 s and
  // 200,000 CRLF ones three minutes, far past the test's time limit.
  it.each<[string, string, string, number]>([
    ['a CSV followed by 200,000 CRLF blank lines', 'a.csv', `Date,Amount\r\n2024-01-02,5${'\r\n'.repeat(200_000)}`, 1],
    ['a CSV followed by 100,000 blank lines', 'a.csv', `Date,Amount\n2024-01-02,5${'\n'.repeat(100_000)}`, 1],
    ['a CSV followed by 200,000 lines of spaces', 'a.csv', `Date,Amount\n2024-01-02,5${'\n \t '.repeat(200_000)}`, 1],
    ['200,000 blank lines before a QIF record', 'a.txt', `${'\r\n'.repeat(200_000)}!Type:Bank\nD01/02/2024\nT5\n^`, 1],
  ])('reads %s', (_, filename, text, entries) => {
    expect(parseStatement(filename, text).entries).toHaveLength(entries);
  });

  it('gives the same import ids when the same file is read again', () => {
    const text = ['Date,Description,Amount', '2024-01-05,Coffee,-3.50', '2024-01-05,Coffee,-3.50', '2024-01-05,COFFEE,-3.50'].join('\n');
    const ids = parseStatement('a.csv', text).entries.map((e) => e.importId);
    expect(ids).toEqual([
      'csv:2024-01-05|350|d|coffee#0',
      'csv:2024-01-05|350|d|coffee#1',
      'csv:2024-01-05|350|d|coffee#2',
    ]);
    expect(parseStatement('a.csv', text).entries.map((e) => e.importId)).toEqual(ids);
  });
});

const corpus = fileURLToPath(new URL('../../../../../shared/fixtures/statements', import.meta.url));

function filesUnder(folder: string): string[] {
  return readdirSync(folder, { withFileTypes: true }).flatMap((item) =>
    item.isDirectory() ? filesUnder(join(folder, item.name)) : [join(folder, item.name)],
  );
}

describe.skipIf(!existsSync(corpus))('real statement files', () => {
  const files = existsSync(corpus) ? filesUnder(corpus) : [];

  it.each(files.map((file) => [file.slice(corpus.length + 1), file]))('reads %s or refuses it cleanly', (name, file) => {
    // Decoded as the page decodes a picked file: UTF-8, byte-order mark dropped.
    const text = new TextDecoder().decode(readFileSync(file));
    for (const preferDayFirst of [false, true]) {
      try {
        const parsed = parseStatement(name, text, { preferDayFirst });
        for (const entry of parsed.entries) {
          expect(entry.amountCents).toBeGreaterThan(0);
          expect(Number.isInteger(entry.amountCents)).toBe(true);
          expect(entry.descr).not.toBe('');
        }
      } catch (error) {
        const message = (error as Error).message;
        const known = message === UNRECOGNIZED_FILE || message === CSV_COLUMNS_MISSING || message.startsWith(CAMT_DAMAGED);
        expect(known ? 'a refusal in words' : message).toBe('a refusal in words');
      }
    }
  });
});
