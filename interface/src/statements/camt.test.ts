import { describe, expect, it } from 'vitest';
import { parseCamt } from './camt';
import { CAMT_DAMAGED } from './camt-xml';

/** A message of the given kind around its blocks. */
const message = (root: string, ...blocks: string[]): string =>
  `<?xml version="1.0" encoding="UTF-8"?>\n<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.02"><${root}><GrpHdr><MsgId>M1</MsgId></GrpHdr>${blocks.join('')}</${root}></Document>`;

const balance = (code: string, amount: string, direction: string, date: string): string =>
  `<Bal><Tp><CdOrPrtry><Cd>${code}</Cd></CdOrPrtry></Tp><Amt Ccy="EUR">${amount}</Amt><CdtDbtInd>${direction}</CdtDbtInd><Dt>${date}</Dt></Bal>`;

const entry = (fields: string): string => `<Ntry>${fields}</Ntry>`;
const booked = (day: string): string => `<Sts>BOOK</Sts><BookgDt><Dt>${day}</Dt></BookgDt>`;

describe('parseCamt', () => {
  it('reads the entries and balances of every statement of a camt.053', () => {
    const text = message(
      'BkToCstmrStmt',
      '<Stmt><Id>S1</Id><Acct><Id><IBAN>NL26VAYB8060476890</IBAN></Id></Acct>',
      balance('OPBD', '1000.00', 'CRDT', '<Dt>2024-01-01</Dt>'),
      balance('CLBD', '975.50', 'CRDT', '<Dt>2024-01-02</Dt>'),
      entry(
        '<Amt Ccy="EUR">24.50</Amt><CdtDbtInd>DBIT</CdtDbtInd>' + booked('2024-01-02') +
          '<ValDt><Dt>2024-01-03</Dt></ValDt><AcctSvcrRef>REF-1</AcctSvcrRef>' +
          '<NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Me</Nm></Dbtr><Cdtr><Nm>Bakery Smit &amp; Zn</Nm></Cdtr></RltdPties>' +
          '<RmtInf><Ustrd>Bread and</Ustrd><Ustrd>rolls</Ustrd></RmtInf></TxDtls></NtryDtls>',
      ),
      '</Stmt>',
      '<Stmt><Id>S2</Id><Acct><Id><IBAN>NL26VAYB8060476890</IBAN></Id></Acct>',
      balance('PRCD', '975.50', 'CRDT', '<Dt>2024-01-02</Dt>'),
      balance('CLAV', '1.00', 'CRDT', '<Dt>2024-01-09</Dt>'),
      balance('CLBD', '12.25', 'DBIT', '<DtTm>2024-01-05T23:59:00+01:00</DtTm>'),
      // Booked on a day and time; a reversal of a debit: money back in, from the party once paid.
      entry(
        '<Amt Ccy="EUR">30.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><RvslInd>true</RvslInd><Sts><Cd>BOOK</Cd></Sts>' +
          '<BookgDt><DtTm>2024-01-04T10:15:00+01:00</DtTm></BookgDt><NtryRef>7</NtryRef>' +
          '<NtryDtls><TxDtls><RltdPties><Cdtr><Pty><Nm>Power Co</Nm></Pty></Cdtr></RltdPties>' +
          '<RmtInf><Strd><CdtrRefInf><Ref>RF18 5390</Ref></CdtrRefInf></Strd></RmtInf></TxDtls></NtryDtls>',
      ),
      // No booking date: the value date; no party: the payer's words.
      entry('<Amt Ccy="EUR">1017.75</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>BOOK</Sts><ValDt><Dt>2024-01-05</Dt></ValDt><NtryDtls><TxDtls><RmtInf><Ustrd>Rent January</Ustrd></RmtInf></TxDtls></NtryDtls>'),
      '</Stmt>',
    );
    expect(parseCamt(text)).toEqual({
      entries: [
        { date: '2024-01-02', descr: 'Bakery Smit & Zn', memo: 'Bread and rolls', type: 'debit', amountCents: 2450, importId: 'camt:2024-01-02|2450|d|ref-1|bakery smit & zn#0' },
        { date: '2024-01-04', descr: 'Power Co', memo: 'Reversal · RF18 5390', type: 'credit', amountCents: 3000, importId: 'camt:2024-01-04|3000|c|7|power co#0' },
        { date: '2024-01-05', descr: 'Rent January', memo: '', type: 'debit', amountCents: 101775, importId: 'camt:2024-01-05|101775|d||rent january#0' },
      ],
      issues: [],
      suggestedOpeningCents: 100000,
      closingBalance: { balanceCents: -1225, date: '2024-01-05' },
      accountIdHint: '••6890',
    });
  });

  it.each<[string, string]>([
    ['the intraday report (camt.052)', 'BkToCstmrAcctRpt|Rpt'],
    ['the first version of the report', 'BkToCstmrAcctRptV01|Rpt'],
    ['the notification (camt.054)', 'BkToCstmrDbtCdtNtfctn|Ntfctn'],
  ])('reads %s', (_, names) => {
    const [root, block] = names.split('|');
    const text = message(root, `<${block}><Acct><Id><Othr><Id>CH2801234000123456789</Id></Othr></Id></Acct>`, entry(`<Amt>5.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>${booked('2024-03-01')}<AddtlNtryInf>Interest</AddtlNtryInf>`), `</${block}>`);
    expect(parseCamt(text)).toEqual({
      entries: [{ date: '2024-03-01', descr: 'Interest', memo: '', type: 'credit', amountCents: 500, importId: 'camt:2024-03-01|500|c||interest#0' }],
      issues: [],
      accountIdHint: '••6789',
    });
  });

  it('reads elements written with a namespace prefix', () => {
    const text =
      '<ns2:Document xmlns:ns2="urn:iso:std:iso:20022:tech:xsd:camt.053.001.08"><ns2:BkToCstmrStmt><ns2:Stmt>' +
      '<ns2:Ntry><ns2:Amt Ccy="EUR">1.5</ns2:Amt><ns2:CdtDbtInd>DBIT</ns2:CdtDbtInd><ns2:BookgDt><ns2:Dt>2024-02-29</ns2:Dt></ns2:BookgDt></ns2:Ntry>' +
      '</ns2:Stmt></ns2:BkToCstmrStmt></ns2:Document>';
    expect(parseCamt(text).entries.map((e) => [e.date, e.type, e.amountCents, e.descr])).toEqual([['2024-02-29', 'debit', 150, '(no description)']]);
  });

  it('describes a batch by the bank\'s words, else by its first party and how many others', () => {
    const tx = (name: string): string => `<TxDtls><RltdPties><Cdtr><Nm>${name}</Nm></Cdtr></RltdPties></TxDtls>`;
    const batch = (words: string): string =>
      message('BkToCstmrStmt', '<Stmt>', entry(`<Amt>9.00</Amt><CdtDbtInd>DBIT</CdtDbtInd>${booked('2024-01-02')}<NtryDtls>${tx('A Ltd')}${tx('B Ltd')}${tx('C Ltd')}</NtryDtls>${words}`), '</Stmt>');
    expect(parseCamt(batch('')).entries.map((e) => [e.descr, e.memo])).toEqual([['A Ltd and 2 more', '']]);
    expect(parseCamt(batch('<AddtlNtryInf>Payroll</AddtlNtryInf>')).entries.map((e) => [e.descr, e.memo])).toEqual([['Payroll', 'A Ltd and 2 more']]);
  });

  it('reports entries that give none, by their reference or place', () => {
    const text = message(
      'BkToCstmrStmt',
      '<Stmt>',
      entry('<Amt>5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts>PDNG</Sts><BookgDt><Dt>2024-01-02</Dt></BookgDt><AcctSvcrRef>P1</AcctSvcrRef>'),
      entry('<Amt>5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><Sts><Cd>INFO</Cd></Sts>'),
      entry('<Amt>5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2024-02-30</Dt></BookgDt>'),
      entry(`<Amt>1e3</Amt><CdtDbtInd>DBIT</CdtDbtInd>${booked('2024-01-02')}`),
      entry(`<Amt>5.00</Amt><CdtDbtInd>BOTH</CdtDbtInd>${booked('2024-01-02')}`),
      entry(`<Amt>0.00</Amt><CdtDbtInd>CRDT</CdtDbtInd>${booked('2024-01-02')}<NtryRef>Z</NtryRef>`),
      '</Stmt>',
    );
    expect(parseCamt(text)).toEqual({
      entries: [],
      issues: [
        { issueType: 'bad_date', detail: 'CAMT entry P1: pending, not booked yet' },
        { issueType: 'bad_date', detail: 'CAMT entry 2: for information only, not booked' },
        { issueType: 'bad_date', detail: 'CAMT entry 3: unusable booking date "2024-02-30"' },
        { issueType: 'bad_amount', detail: 'CAMT entry 4: unusable amount "1e3"' },
        { issueType: 'bad_amount', detail: 'CAMT entry 5: says neither credit nor debit' },
        { issueType: 'bad_amount', detail: 'CAMT entry Z: zero amount' },
      ],
    });
  });

  it.each<[string, string, string]>([
    ['an unclosed element', '<Document><BkToCstmrStmt><Stmt>\n<Ntry>\n</Stmt></BkToCstmrStmt></Document>', `${CAMT_DAMAGED} (line 3).`],
    ['nesting past a hundred levels', `<Document><BkToCstmrStmt>\n${'<a>'.repeat(200)}${'</a>'.repeat(200)}</BkToCstmrStmt></Document>`, `${CAMT_DAMAGED} (line 2).`],
    ['a reference to an entity the document declares', '<?xml version="1.0"?><!DOCTYPE d [<!ENTITY big "AAAAAAAAAA">]>\n<Document>&big;&big;</Document>', `${CAMT_DAMAGED} (line 2).`],
    ['a second root element', '<Document></Document>\n<Document></Document>', `${CAMT_DAMAGED} (line 2).`],
  ])('refuses %s', (_, text, refusal) => {
    expect(() => parseCamt(text)).toThrow(refusal);
  });

  it("reads character references and elements named like an object's own members", () => {
    const text =
      '<Document><BkToCstmrStmt><Stmt><Ntry><Amt>1.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2024-01-02</Dt></BookgDt>' +
      '<__proto__><x>1</x></__proto__><constructor/><AddtlNtryInf>Caf&#233; &amp; Bar &#x263A;</AddtlNtryInf></Ntry></Stmt></BkToCstmrStmt></Document>';
    expect(parseCamt(text).entries.map((e) => e.descr)).toEqual(['Café & Bar ☺']);
    expect(({} as Record<string, unknown>).x).toBeUndefined();
  });
});
