import { describe, expect, it } from 'vitest';
import { detectFormat, hasQifTypeLine, looksLikeOfx } from './detect-format';

describe('hasQifTypeLine', () => {
  it.each<[string, boolean]>([
    ['!Type:Bank', true],
    ['  \t!TYPE:Bank', true],
    ['D1/1/24\n!type:Bank', true],
    ['x\r  !Type:CCard', true],
    ['x\u2028!Type:Bank', true],
    ['\u00a0!Type:Bank', true],
    ['x !Type:Bank', false],
    ['x\u00a0!Type:Bank', false],
    ['Date,Memo\n2024-01-01,see !Type:Bank', false],
    ['!Typ:Bank', false],
    ['', false],
  ])('%j: %s', (text, expected) => {
    expect(hasQifTypeLine(text)).toBe(expected);
  });

  it('agrees with the line-start rule on every short mix of blanks, breaks and words', () => {
    const pieces = [' ', '\t', '\n', '\r\n', '\u2028', '\u00a0', 'x', '!Type:', '!type:'];
    const rule = /^\s*!type:/im;
    let texts = [''];
    for (let length = 0; length < 4; length++) {
      texts = texts.flatMap((text) => pieces.map((piece) => text + piece));
      for (const text of texts) expect([text, hasQifTypeLine(text)]).toEqual([text, rule.test(text)]);
    }
  });

  // Quadratic before: 200,000 CRLF blank lines took about three minutes, far past the test's time limit.
  it.each<[string, string, boolean]>([
    ['200,000 CRLF blank lines', 'Date,Amount\r\n' + '\r\n'.repeat(200_000), false],
    ['200,000 lines of spaces', 'Date,Amount\n' + ' \t \n'.repeat(200_000), false],
    ['200,000 blank lines before the header', '\n'.repeat(200_000) + '  !Type:Bank', true],
    ['200,000 blank lines before a word and the header', '\n'.repeat(200_000) + 'x!Type:Bank', false],
  ])('answers at once for %s', (_, text, expected) => {
    expect(hasQifTypeLine(text)).toBe(expected);
  });
});

describe('looksLikeOfx', () => {
  it.each<[string, boolean]>([
    ['<OFX>', true],
    ['junk <ofx', true],
    ['x\nOFXHEADER:100', true],
    ['x OFXHEADER:100', false],
    ['Date,Amount', false],
  ])('%j: %s', (text, expected) => {
    expect(looksLikeOfx(text)).toBe(expected);
  });
});

describe('detectFormat', () => {
  it.each<[string, string, string, ReturnType<typeof detectFormat>]>([
    ['an OFX tag in a CSV', 'a.csv', 'Date,Memo\n2024-01-01,<OFX>', 'ofx'],
    ['a QIF header after 200,000 blank lines', 'a.csv', '\r\n'.repeat(200_000) + '!Type:Bank', 'qif'],
    ['a QIF name', 'A.QIF', 'D1/1/24', 'qif'],
    ['a comma after 200,000 blank lines', 'a.txt', '\r\n'.repeat(200_000) + 'a,b', 'csv'],
    ['200,000 blank lines alone', 'a.txt', '\r\n'.repeat(200_000), undefined],
    ['a QIF file with bare carriage returns', 'a.txt', '\r!Type:Bank\rD1/1/24\rT5\r^\r', 'qif'],
    ['a CSV file with bare carriage returns', 'a.txt', 'Date,Amount\r2024-01-01,5\r', 'csv'],
    ['an OFX header after bare carriage returns', 'a.csv', '\r\rOFXHEADER:100\rDATA:OFXSGML\r', 'ofx'],
    ['a camt.053 saved as XML', 'export.xml', '<?xml version="1.0"?><Document><BkToCstmrStmt><Stmt/></BkToCstmrStmt></Document>', 'camt'],
    ['a camt.052 with a namespace prefix', 'a.txt', '<n:Document><n:BkToCstmrAcctRpt>', 'camt'],
    ['a camt.054 by its namespace', 'a.xml', '<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.054.001.04">', 'camt'],
    ['an MT940 saved as text after its header lines', 'a.txt', 'ABNANL2A\r\n940\r\n:20:ABN AMRO BANK NV\r\n:25:517852257\r\n:60F:C110522EUR3236,28', 'mt940'],
    ['an MT940 fragment by its name', 'PART.STA', ':62F:C100323EUR42570,04', 'mt940'],
    ['MT940 names', 'a.mt940', '', 'mt940'],
    ['MT940 names', 'b.940', '', 'mt940'],
    ['a reference tag alone is no MT940', 'a.csv', ':20:x,y', 'csv'],
    ['other XML is no CAMT', 'a.xml', '<?xml version="1.0"?><Document><pain.001/></Document>', undefined],
  ])('%s', (_, filename, text, expected) => {
    expect(detectFormat(filename, text)).toBe(expected);
  });
});
