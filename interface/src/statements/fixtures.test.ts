// Statement files written for the project (./fixtures), one for each layout real banks' files
// taught us, read as the page reads a picked file (its bytes decoded, then parsed). Unlike the
// corpus pins, which need the real files beside the project, these hold the readers in every
// checkout, with the entries each file must give written out.
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { suggestMapping, parseWithMapping } from './column-mapping';
import { CSV_COLUMNS_MISSING } from './csv';
import { sniffCsvLayout } from './csv-layout';
import { decodeStatementBytes } from './decode';
import { type ParseOptions, parseStatement } from './parse-statement';
import type { ParsedStatement } from './types';

const TODAY = '2026-12-18';
const textOf = (name: string): string => decodeStatementBytes(readFileSync(new URL(`./fixtures/${name}`, import.meta.url)));
const read = (name: string, options: ParseOptions = {}): ParsedStatement => parseStatement(name, textOf(name), { today: TODAY, ...options });

describe('statement fixtures', () => {
  it.each<[string, string, ParseOptions, ParsedStatement]>([
    [
      'account lines above the header, semicolons, decimal commas and dotted dates',
      'preamble-semicolon.csv',
      {},
      {
        format: 'csv',
        entries: [
          { date: '2025-03-03', descr: 'Stadtwerke Nord', memo: '', type: 'debit', amountCents: 8400, importId: 'csv:2025-03-03|8400|d|stadtwerke nord#0', sourceRow: 5, rawText: '03.03.2025;03.03.2025;Stadtwerke Nord;Strom Abschlag März;-84,00;1.916,00' },
          { date: '2025-03-05', descr: 'Bäckerei Korn; Filiale 2', memo: '', type: 'debit', amountCents: 345, importId: 'csv:2025-03-05|345|d|bäckerei korn; filiale 2#0', sourceRow: 6, rawText: '05.03.2025;05.03.2025;"Bäckerei Korn; Filiale 2";Brötchen;-3,45;1.912,55' },
          { date: '2025-03-14', descr: 'Arbeitgeber GmbH', memo: '', type: 'credit', amountCents: 245000, importId: 'csv:2025-03-14|245000|c|arbeitgeber gmbh#0', sourceRow: 7, rawText: '14.03.2025;14.03.2025;Arbeitgeber GmbH;Gehalt März;2.450,00;4.362,55' },
        ],
        issues: [],
        dateOrder: 'mdy',
        // 1,916.00 after the first entry of -84.00.
        suggestedOpeningCents: 200000,
      },
    ],
    [
      'the Windows code page, read day first as the household banks outside the US',
      'windows-1252.csv',
      { preferDayFirst: true },
      {
        format: 'csv',
        entries: [
          { date: '2025-05-02', descr: 'Café de la Gare', memo: '', type: 'debit', amountCents: 320, importId: 'csv:2025-05-02|320|d|café de la gare#0', sourceRow: 2, rawText: '02/05/2025;Café de la Gare;3,20;' },
          { date: '2025-05-03', descr: 'Remboursement Sécu', memo: '', type: 'credit', amountCents: 2500, importId: 'csv:2025-05-03|2500|c|remboursement sécu#0', sourceRow: 3, rawText: '03/05/2025;Remboursement Sécu;;25,00' },
        ],
        issues: [],
        dateOrder: 'dmy',
      },
    ],
    [
      'UTF-16 with its byte-order mark, tab-separated',
      'utf-16-tabs.csv',
      {},
      {
        format: 'csv',
        entries: [
          { date: '2025-06-01', descr: 'Naïve Café', memo: '', type: 'debit', amountCents: 1200, importId: 'csv:2025-06-01|1200|d|naïve café#0', sourceRow: 2, rawText: '06/01/2025\tNaïve Café\t-12.00' },
          { date: '2025-06-02', descr: 'Refund', memo: '', type: 'credit', amountCents: 1200, importId: 'csv:2025-06-02|1200|c|refund#0', sourceRow: 3, rawText: '06/02/2025\tRefund\t12.00' },
        ],
        issues: [],
        dateOrder: 'mdy',
      },
    ],
    [
      'unsigned amounts turned by a Type column, each debit keeping its all-credit id',
      'type-column.csv',
      {},
      {
        format: 'csv',
        entries: [
          { date: '2025-07-01', descr: 'Grocer', memo: '', type: 'debit', amountCents: 4510, importId: 'csv:2025-07-01|4510|d|grocer#0', priorImportId: 'csv:2025-07-01|4510|c|grocer#0', sourceRow: 2, rawText: '07/01/2025,Grocer,45.10,Debit' },
          { date: '2025-07-02', descr: 'Paycheck', memo: '', type: 'credit', amountCents: 120000, importId: 'csv:2025-07-02|120000|c|paycheck#0', sourceRow: 3, rawText: '07/02/2025,Paycheck,1200.00,Credit' },
          { date: '2025-07-03', descr: 'ATM', memo: '', type: 'debit', amountCents: 6000, importId: 'csv:2025-07-03|6000|d|atm#0', priorImportId: 'csv:2025-07-03|6000|c|atm#0', sourceRow: 4, rawText: '07/03/2025,ATM,60.00,debit' },
        ],
        issues: [],
        dateOrder: 'mdy',
      },
    ],
    [
      'lines ended by bare carriage returns; two-digit years of 1997, keeping their 2097 ids',
      'cr-only-1997.qif',
      {},
      {
        format: 'qif',
        entries: [
          { date: '1997-10-11', descr: 'Landlord', memo: 'October rent', type: 'debit', amountCents: 125000, importId: 'qif:1997-10-11|125000|d|landlord#0', priorImportId: 'qif:2097-10-11|125000|d|landlord#0', sourceRow: 2, rawText: 'D10/11/97 | T-1,250.00 | PLandlord | MOctober rent' },
          { date: '1997-10-24', descr: 'Payroll', memo: '', type: 'credit', amountCents: 310000, importId: 'qif:1997-10-24|310000|c|payroll#0', priorImportId: 'qif:2097-10-24|310000|c|payroll#0', sourceRow: 7, rawText: 'D10/24/97 | T3,100.00 | PPayroll' },
        ],
        issues: [],
        dateOrder: 'mdy',
      },
    ],
    [
      'OFX character references and the ledger balance',
      'references.ofx',
      {},
      {
        format: 'ofx',
        entries: [
          { date: '2025-08-01', descr: 'Smith & Sons', memo: 'Café <card>', type: 'debit', amountCents: 1875, importId: 'ofx:F-100' },
          { date: '2025-08-03', descr: 'Refund', memo: '', type: 'credit', amountCents: 25000, importId: 'ofx:F-101' },
        ],
        issues: [],
        suggestedOpeningCents: 100000,
        closingBalance: { balanceCents: 123125, date: '2025-08-31' },
        accountIdHint: '••6789',
      },
    ],
    [
      'two MT940 statements of one account behind the bank\'s header lines',
      'two-statements.sta',
      {},
      {
        format: 'mt940',
        entries: [
          {
            date: '2025-09-01', descr: 'Energie Direct', memo: 'Termijn september · SEPA OVERBOEKING', type: 'debit', amountCents: 4250,
            importId: 'mt940:2025-09-01|4250|d|e2e-1|energie direct#0', sourceRow: 7,
            rawText: ':61:2509010901D42,50NTRFNONREF//E2E-1 | :86:/TRTP/SEPA OVERBOEKING/NAME/Energie Direct/REMI/USTD//Termijn sep | tember/',
          },
          {
            date: '2025-09-02', descr: 'SALARIS SEPTEMBER WERKGEVER BV', memo: '', type: 'credit', amountCents: 250000,
            importId: 'mt940:2025-09-02|250000|c||salaris september werkgever bv#0', sourceRow: 10,
            rawText: ':61:2509020902C2500,NTRFNONREF | :86:SALARIS SEPTEMBER WERKGEVER BV',
          },
          {
            date: '2025-09-03', descr: 'Energie Direct', memo: 'Reversal · Retour termijn · RUECKUEBERWEISUNG', type: 'debit', amountCents: 4250,
            importId: 'mt940:2025-09-03|4250|d||energie direct#0', sourceRow: 18,
            rawText: ':61:2509030903RCR42,50NRTINONREF | :86:166?00RUECKUEBERWEISUNG?20SVWZ+Retour termijn?32Energie Direct',
          },
        ],
        issues: [],
        suggestedOpeningCents: 150000,
        closingBalance: { balanceCents: 391500, date: '2025-09-03' },
        accountIdHint: '••4300',
      },
    ],
    [
      'a camt.053 statement with a pending entry',
      'statement.camt053.xml',
      {},
      {
        format: 'camt',
        entries: [
          { date: '2025-10-01', descr: 'Müller & Partner', memo: 'Honorar Oktober', type: 'credit', amountCents: 100000, importId: 'camt:2025-10-01|100000|c|2025100100001|müller & partner#0' },
          { date: '2025-10-15', descr: 'Telekom', memo: 'RF71 2025 10', type: 'debit', amountCents: 10990, importId: 'camt:2025-10-15|10990|d|2025101500007|telekom#0' },
        ],
        issues: [{ issueType: 'bad_date', detail: 'CAMT entry 2025103100002: pending, not booked yet' }],
        suggestedOpeningCents: 80000,
        closingBalance: { balanceCents: 169010, date: '2025-10-31' },
        accountIdHint: '••2051',
      },
    ],
  ])('%s (%s)', (_, name, options, expected) => {
    expect(read(name, options)).toEqual(expected);
  });

  it('refuses a file without a header by its columns, and reads it with the mapping suggested for it', () => {
    const text = textOf('headerless.csv');
    expect(() => parseStatement('headerless.csv', text, { today: TODAY })).toThrow(CSV_COLUMNS_MISSING);
    const mapping = suggestMapping(text, sniffCsvLayout(text), 'mdy');
    expect(mapping.roles).toEqual(['date', 'description', 'amount']);
    expect(parseWithMapping(text, mapping, TODAY)).toEqual({
      entries: [
        { date: '2025-04-01', descr: 'CORNER COFFEE', memo: '', type: 'debit', amountCents: 450, importId: 'csv:2025-04-01|450|d|corner coffee#0', sourceRow: 1, rawText: '2025-04-01,CORNER COFFEE,-4.50' },
        { date: '2025-04-02', descr: 'SALARY ACME LTD', memo: '', type: 'credit', amountCents: 150000, importId: 'csv:2025-04-02|150000|c|salary acme ltd#0', sourceRow: 2, rawText: '2025-04-02,SALARY ACME LTD,1500.00' },
        { date: '2025-04-02', descr: 'CORNER COFFEE', memo: '', type: 'debit', amountCents: 450, importId: 'csv:2025-04-02|450|d|corner coffee#0', sourceRow: 3, rawText: '2025-04-02,CORNER COFFEE,-4.50' },
      ],
      issues: [],
      dateOrder: 'mdy',
    });
  });
});
