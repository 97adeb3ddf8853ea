// Small statement files for the import tests: a CSV with one unreadable row and an OFX with a
// closing balance and an account number.
import type { StatementFile } from './import-file';

/** Two entries (−$4.50, +$1,500.00) and a row whose date cannot be read. */
export const SMALL_CSV = [
  'Date,Description,Amount',
  '01/05/2026,Corner Coffee,-4.50',
  '01/07/2026,Payroll,1500.00',
  'someday,Mystery,-3.00',
  '',
].join('\r\n');

/**
 * Two entries (−$42.10, +$1,200.00), one transaction without a usable date, and a closing
 * balance of $2,157.90, so the balance before the first entry was $1,000.00.
 */
export const SMALL_OFX = [
  'OFXHEADER:100',
  '<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>USD',
  '<BANKACCTFROM><BANKID>123<ACCTID>000123456789<ACCTTYPE>CHECKING</BANKACCTFROM>',
  '<BANKTRANLIST>',
  '<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260105<TRNAMT>-42.10<FITID>F1<NAME>Hardware Store</STMTTRN>',
  '<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260110<TRNAMT>1200.00<FITID>F2<NAME>Salary</STMTTRN>',
  '<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>2026<TRNAMT>-5.00<FITID>F3<NAME>Smudged</STMTTRN>',
  '</BANKTRANLIST><LEDGERBAL><BALAMT>2157.90<DTASOF>20260131</LEDGERBAL>',
  '</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>',
  '',
].join('\n');

/** A statement file made of text or bytes, as a chooser or a drop hands it over. */
export function statementFile(name: string, content: string | Uint8Array<ArrayBuffer>): StatementFile {
  const blob = new Blob([content]);
  return { name, arrayBuffer: () => blob.arrayBuffer() };
}

/**
 * A headerless semicolon export with decimal commas (date; text; amount; balance): −€4.50,
 * +€1,500.00 and −€900.00, the balance €1,000.00 before the first entry.
 */
export const HEADERLESS_JAN = [
  '02/01/2026;KARTE 1234 BAECKEREI;-4,50;995,50',
  '15/01/2026;GEHALT ACME GMBH;1.500,00;2.495,50',
  '20/01/2026;MIETE;-900,00;1.595,50',
  '',
].join('\r\n');

/** The next month of the same export: −€3.80 and +€1,500.00. */
export const HEADERLESS_FEB = ['03/02/2026;KARTE 1234 BAECKEREI;-3,80;1.591,70', '15/02/2026;GEHALT ACME GMBH;1.500,00;3.091,70', ''].join('\r\n');
