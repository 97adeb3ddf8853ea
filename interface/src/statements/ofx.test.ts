import { describe, expect, it } from 'vitest';
import { parseOfx } from './ofx';

const sgml = (...transactions: string[]): string =>
  [
    'OFXHEADER:100',
    'DATA:OFXSGML',
    '',
    '<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS>',
    '<BANKACCTFROM><BANKID>121000248<ACCTID>123456789<ACCTTYPE>CHECKING</BANKACCTFROM>',
    '<BANKTRANLIST>',
    ...transactions,
    '</BANKTRANLIST>',
    '<LEDGERBAL><BALAMT>1,000.00<DTASOF>20240131</LEDGERBAL>',
    '</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>',
  ].join('\r\n');

const trn = (fields: Record<string, string>): string =>
  ['<STMTTRN>', ...Object.entries(fields).map(([tag, value]) => `<${tag}>${value}`)].join('\r\n');

describe('parseOfx', () => {
  it('reads SGML transactions, the opening balance and the masked account', () => {
    const text = sgml(
      trn({ TRNTYPE: 'DEBIT', DTPOSTED: '20240105120000[-5:EST]', TRNAMT: '-12.50', FITID: 'A1', NAME: 'Coffee', MEMO: 'card' }),
      trn({ TRNTYPE: 'CREDIT', DTPOSTED: '20240106', TRNAMT: '200', NAME: 'Pay' }),
    );
    expect(parseOfx(text)).toEqual({
      entries: [
        { date: '2024-01-05', descr: 'Coffee', memo: 'card', type: 'debit', amountCents: 1250, importId: 'ofx:A1' },
        { date: '2024-01-06', descr: 'Pay', memo: '', type: 'credit', amountCents: 20000, importId: 'ofx:2024-01-06|20000|c' },
      ],
      issues: [],
      // 1000.00 at the end, after -12.50 and +200.00.
      suggestedOpeningCents: 81250,
      closingBalance: { balanceCents: 100000, date: '2024-01-31' },
      accountIdHint: '••6789',
    });
  });

  it('reads the XML form with closing tags in any case', () => {
    const text =
      '<?xml version="1.0"?><ofx><stmttrn><trnamt>-4.00</trnamt><dtposted>20240201</dtposted>' +
      '<fitid>x9</fitid><payee>Kiosk</payee></stmttrn><acctid>12</acctid></ofx>';
    expect(parseOfx(text)).toEqual({
      entries: [{ date: '2024-02-01', descr: 'Kiosk', memo: '', type: 'debit', amountCents: 400, importId: 'ofx:x9' }],
      issues: [],
      accountIdHint: '12',
    });
  });

  it('reads decimal commas in amounts and balances', () => {
    const text = sgml(trn({ DTPOSTED: '20240105', TRNAMT: '-12,50', FITID: 'c1' })).replace('1,000.00', '1.000,00');
    const { entries, suggestedOpeningCents } = parseOfx(text);
    expect(entries.map((e) => [e.type, e.amountCents])).toEqual([['debit', 1250]]);
    expect(suggestedOpeningCents).toBe(101250);
  });

  it('reports unreadable transactions with their labels', () => {
    const text = sgml(
      trn({ DTPOSTED: '2024010', TRNAMT: '1', FITID: 'F1' }),
      trn({ NAME: 'Nameless' }),
      trn({ DTPOSTED: '20240101', NAME: 'Shop' }),
      trn({ DTPOSTED: '20240101', TRNAMT: 'N/A' }),
      trn({ DTPOSTED: '20240101', TRNAMT: '-0.00', FITID: 'F5' }),
      trn({ DTPOSTED: '20240101', TRNAMT: '0.004', FITID: 'F6' }),
    );
    const { entries, issues, suggestedOpeningCents } = parseOfx(text);
    expect(entries).toEqual([]);
    expect(suggestedOpeningCents).toBeUndefined();
    expect(issues).toEqual([
      { issueType: 'bad_date', detail: 'OFX F1: unusable DTPOSTED "2024010"' },
      { issueType: 'bad_date', detail: 'OFX Nameless: unusable DTPOSTED ""' },
      { issueType: 'bad_amount', detail: 'OFX Shop: missing TRNAMT' },
      { issueType: 'bad_amount', detail: 'OFX transaction: unusable TRNAMT "N/A"' },
      { issueType: 'bad_amount', detail: 'OFX F5: zero amount' },
      { issueType: 'bad_amount', detail: 'OFX F6: zero amount' },
    ]);
  });

  it('reads values after text whose lower case is longer than itself', () => {
    const text = '<OFX><STMTTRN><NAME>İSTANBUL İNŞAAT<TRNAMT>-5.00<DTPOSTED>20240101<FITID>t1</STMTTRN>';
    expect(parseOfx(text).entries).toEqual([
      { date: '2024-01-01', descr: 'İSTANBUL İNŞAAT', memo: '', type: 'debit', amountCents: 500, importId: 'ofx:t1' },
    ]);
  });

  it('gives an empty result for a statement without transactions', () => {
    expect(parseOfx(sgml())).toEqual({
      entries: [],
      issues: [],
      closingBalance: { balanceCents: 100000, date: '2024-01-31' },
      accountIdHint: '••6789',
    });
  });

  it.each<[string, string, { balanceCents: number; date: string } | undefined]>([
    ['an overdrawn balance', '<LEDGERBAL><BALAMT>-52.10<DTASOF>20240131120000[-5:EST]</LEDGERBAL>', { balanceCents: -5210, date: '2024-01-31' }],
    ['a balance of no day', '<LEDGERBAL><BALAMT>10.00</LEDGERBAL>', undefined],
    ['a day of no balance', '<LEDGERBAL><BALAMT><DTASOF>20240131</LEDGERBAL>', undefined],
    ['an available balance only', '<AVAILBAL><BALAMT>10.00<DTASOF>20240131</AVAILBAL>', undefined],
  ])('states the closing balance of %s as %j', (_, balance, closing) => {
    expect(parseOfx(`<OFX>${balance}</OFX>`).closingBalance).toEqual(closing);
  });

  it('decodes character references in names, payees and memos, not in transaction ids', () => {
    const text =
      '<OFX><STMTTRN><DTPOSTED>20240101<TRNAMT>-5<FITID>a&amp;b<NAME>Caf&#233; &amp; Bar<MEMO>&lt;card&gt; &#xE9;t&#xe9; &quot;x&quot;</STMTTRN>' +
      '<STMTTRN><DTPOSTED>20240102<TRNAMT>-6<FITID>c<PAYEE>Smith &apos;s &#0; &nbsp;</STMTTRN>';
    expect(parseOfx(text).entries.map(({ descr, memo, importId }) => ({ descr, memo, importId }))).toEqual([
      { descr: 'Café & Bar', memo: '<card> été "x"', importId: 'ofx:a&amp;b' },
      { descr: "Smith 's &#0; &nbsp;", memo: '', importId: 'ofx:c' },
    ]);
  });

  it('ends a transaction at its closing tag, else at the next opening tag, else at the end', () => {
    const text = [
      '<OFX><STMTTRN><DTPOSTED>20240101<TRNAMT>-1<FITID>a',
      '<STMTTRN><DTPOSTED>20240102<TRNAMT>-2<FITID>b</STMTTRN><FITID>outside',
      '<stmttrn><DTPOSTED>20240103<TRNAMT>-3</StmtTrn><FITID>outside',
      '<STMTTRN><DTPOSTED>20240104<TRNAMT>-4',
    ].join('\n');
    expect(parseOfx(text).entries.map((e) => [e.date, e.importId])).toEqual([
      ['2024-01-01', 'ofx:a'],
      ['2024-01-02', 'ofx:b'],
      ['2024-01-03', 'ofx:2024-01-03|300|d'],
      ['2024-01-04', 'ofx:2024-01-04|400|d'],
    ]);
  });

  it('reads 200,000 unclosed transactions before a closed one, each apart', () => {
    const text = `<OFX>${'<STMTTRN><DTPOSTED>2024'.repeat(200_000)}<STMTTRN><DTPOSTED>20240105<TRNAMT>-1<FITID>z</STMTTRN>`;
    const { entries, issues } = parseOfx(text);
    expect(issues.length).toBe(200_000);
    expect(issues[0]).toEqual({ issueType: 'bad_date', detail: 'OFX transaction: unusable DTPOSTED "2024"' });
    expect(entries).toEqual([{ date: '2024-01-05', descr: '(no description)', memo: '', type: 'debit', amountCents: 100, importId: 'ofx:z' }]);
  });
});
