// Times the statement parser on files of hostile shapes (blank lines, one huge line, open
// quotes, deep OFX nesting…) of a given size, so any step that is not linear in the file shows
// as seconds instead of milliseconds. Usage: node --expose-gc parser-bench.mjs [megabytes,
// default 10] [part of a shape's label: only those shapes]. Each shape is parsed three times and the fastest run is shown: the machine is
// shared, and the fastest run is the one least disturbed.
import { existsSync, readFileSync } from 'node:fs';
import { decodeStatementBytes } from '../src/statements/decode';
import { parseStatement } from '../src/statements/parse-statement';

const megabytes = Number(process.argv[2] ?? 10);
const SIZE = Math.round(megabytes * 1_000_000);
const only = process.argv[3];

/** `head`, then `unit` repeated until the text is about SIZE characters long, then `tail`. */
const filled = (head: string, unit: string, tail = ''): string =>
  head + unit.repeat(Math.max(1, Math.floor((SIZE - head.length - tail.length) / unit.length))) + tail;

const SHAPES: Array<[label: string, filename: string, text: () => string]> = [
  ['CSV, then blank lines (LF)', 'a.csv', () => filled('Date,Amount\n2024-01-02,5\n', '\n')],
  ['CSV, then blank lines (CRLF)', 'a.csv', () => filled('Date,Amount\r\n2024-01-02,5\r\n', '\r\n')],
  ['blank lines, then a QIF header', 'a.txt', () => filled('', '\r\n', '!Type:Bank\n')],
  ['lines of spaces', 'a.csv', () => filled('Date,Amount\n', ' \t \n')],
  ['one huge line without commas', 'a.csv', () => filled('', 'x')],
  ['one huge line of commas', 'a.csv', () => filled('Date,Amount\n', ',')],
  ['a header of ten million columns', 'a.csv', () => filled('Date,Amount', ',', '\n2024-01-02,5\n')],
  ['one huge quoted field', 'a.csv', () => filled('Date,Amount\n2024-01-02,"', 'ab,')],
  ['an unterminated quote on every line', 'a.csv', () => filled('Date,Amount\n', '"2024-01-02,5\n')],
  ['many commas on many lines', 'a.csv', () => filled('Date,Amount\n', `2024-01-02,5${','.repeat(200)}\n`)],
  ['one huge date field', 'a.csv', () => filled('Date,Amount\n', '1')],
  ['one huge amount field', 'a.csv', () => filled('Date,Amount\n2024-01-02,', '1,')],
  ['OFX nested ten levels a million times', 'a.ofx', () => filled('<OFX>', '<A><B><C><D><E><F><G><H><I><J>')],
  ['OFX of unclosed <STMTTRN>', 'a.ofx', () => filled('<OFX>', '<STMTTRN>')],
  ['OFX of unclosed transactions with values', 'a.ofx', () => filled('<OFX>', '<STMTTRN><DTPOSTED>20240102<TRNAMT>-1.00\n')],
  ['OFX of "<" alone', 'a.ofx', () => filled('<OFX>', '<')],
  ['OFX one huge value', 'a.ofx', () => filled('<OFX><STMTTRN><DTPOSTED>20240102<TRNAMT>-1.00<NAME>', 'x')],
  ['QIF, then blank lines', 'a.qif', () => filled('!Type:Bank\nD01/02/2024\nT-5.00\n^\n', '\n')],
  ['QIF, then CRLF blank lines', 'a.qif', () => filled('!Type:Bank\r\n', '\r\n')],
  ['QIF one record of many lines', 'a.qif', () => filled('!Type:Bank\n', 'Mmemo\n')],
  ['semicolons, then blank lines', 'a.csv', () => filled('Buchungstag;Betrag\n02.01.2024;-5,00\n', '\r\n')],
  ['a semicolon header of ten million columns', 'a.csv', () => filled('Datum;Betrag', ';', '\n02.01.2024;-5,00\n')],
  ['a million semicolon rows', 'a.csv', () => filled('Konto;1\nBuchungstag;Text;Betrag\n', '02.01.2024;Shop;-5,00\n')],
  ['a million headerless tab rows', 'a.csv', () => filled('', '02.01.2024\tShop\t-5,00\n')],
  ['a million comma rows', 'a.csv', () => filled('Date,Description,Amount\n', '01/02/2024,Shop,-5.00\n')],
  ['MT940 of statement lines', 'a.sta', () => filled(':20:X\n', ':61:2401020102D5,00NMSCNONREF\n:86:Shop\n')],
  ['MT940 one field of a million lines', 'a.sta', () => filled(':20:X\n:61:2401020102D5,00NMSCNONREF\n:86:', 'text\n')],
  ['MT940 one huge details line', 'a.sta', () => filled(':20:X\n:61:2401020102D5,00NMSCNONREF\n:86:', '?2')],
  ['CAMT of entries', 'a.xml', () => filled('<Document><BkToCstmrStmt><Stmt>', '<Ntry><Amt>5.00</Amt><CdtDbtInd>DBIT</CdtDbtInd><BookgDt><Dt>2024-01-02</Dt></BookgDt></Ntry>', '</Stmt></BkToCstmrStmt></Document>')],
  ['CAMT of unclosed elements', 'a.xml', () => filled('<Document><BkToCstmrStmt>', '<Ntry>')],
  ['CAMT one huge text', 'a.xml', () => filled('<Document><BkToCstmrStmt><Stmt><Ntry><AddtlNtryInf>', 'x&amp;', '</AddtlNtryInf></Ntry></Stmt></BkToCstmrStmt></Document>')],
];

const RUNS = 3;
const collectGarbage = (globalThis as { gc?: () => void }).gc ?? (() => {});

/** What the parser made of the text, in a few words. */
function outcomeOf(filename: string, text: string): string {
  try {
    const parsed = parseStatement(filename, text);
    return `${parsed.format}, ${parsed.entries.length} entries, ${parsed.issues.length} issues`;
  } catch (failure) {
    return `refused: ${failure instanceof Error ? failure.message.slice(0, 40) : String(failure)}`;
  }
}

/** A semicolon export as German banks write it: account lines, a header, decimal commas. */
function semicolonStatement(rows: number): string {
  const lines = ['Kontonummer;538917600', 'Zeitraum;01.01.2024 - 31.12.2024', '', 'Buchungstag;Wertstellung;Buchungstext;Betrag;Währung'];
  for (let row = 0; row < rows; row++) {
    const day = `${String((row % 28) + 1).padStart(2, '0')}.${String((row % 12) + 1).padStart(2, '0')}.2024`;
    lines.push(`${day};${day};"Kartenzahlung Laden ${row}; Hamburg";-${(row % 500) + 1},${String(row % 100).padStart(2, '0')};EUR`);
  }
  return lines.join('\r\n');
}

/** An MT940 file of `lines` lines as Dutch and German banks write them: a statement line and its details per payment. */
function mt940Statement(lines: number): string {
  const out = ['{1:F01BANKNL2AXXXX0000000000}{2:O940BANKNL2AXXXXN}{4:', ':20:STMT2024', ':25:NL91BANK0417164300', ':28C:1/1', ':60F:C240101EUR100000,00'];
  for (let row = 0; out.length < lines - 2; row++) {
    const day = `24${String((row % 12) + 1).padStart(2, '0')}${String((row % 28) + 1).padStart(2, '0')}`;
    out.push(`:61:${day}${day.slice(2)}${row % 3 ? 'D' : 'C'}${(row % 500) + 1},${String(row % 100).padStart(2, '0')}NTRFNONREF//R${row}`);
    out.push(row % 2 ? `:86:/TRTP/SEPA OVERBOEKING/NAME/Shop ${row}/REMI/USTD//Invoice ${row}/` : `:86:166?00GUTSCHRIFT?20SVWZ+Invoice ${row}?32Shop ${row}`);
  }
  out.push(':62F:C241231EUR100000,00', '-}');
  return out.join('\r\n');
}

/** A camt.053 statement of `entries` booked entries, each with its party and remittance text. */
function camtStatement(entries: number): string {
  const out = ['<?xml version="1.0" encoding="UTF-8"?>', '<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.02"><BkToCstmrStmt>', '<GrpHdr><MsgId>M</MsgId></GrpHdr><Stmt><Acct><Id><IBAN>DE02120300000000202051</IBAN></Id></Acct>'];
  for (let row = 0; row < entries; row++) {
    const day = `2024-${String((row % 12) + 1).padStart(2, '0')}-${String((row % 28) + 1).padStart(2, '0')}`;
    const [direction, party] = row % 3 ? ['DBIT', 'Cdtr'] : ['CRDT', 'Dbtr'];
    out.push(
      `<Ntry><Amt Ccy="EUR">${(row % 500) + 1}.${String(row % 100).padStart(2, '0')}</Amt><CdtDbtInd>${direction}</CdtDbtInd><Sts>BOOK</Sts>` +
        `<BookgDt><Dt>${day}</Dt></BookgDt><ValDt><Dt>${day}</Dt></ValDt><AcctSvcrRef>R${row}</AcctSvcrRef><NtryDtls><TxDtls>` +
        `<RltdPties><${party}><Nm>Shop ${row}</Nm></${party}></RltdPties><RmtInf><Ustrd>Invoice ${row}</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>`,
    );
  }
  out.push('</Stmt></BkToCstmrStmt></Document>');
  return out.join('\n');
}

/** The slowest file of the shared corpus of real statements (measured file by file), when it is there. */
// Run from interface/ (as make bench does); the corpus sits beside the project.
const SLOWEST_REAL_FILE = '../../shared/fixtures/statements/bank2ynab/test_raiffeisen_01.csv';
const REAL_RUNS = 200;

/** Milliseconds a parse takes, the mean of REAL_RUNS after as many to warm up. */
function meanParse(filename: string, read: () => string): { ms: number; outcome: string } {
  let outcome = '';
  for (let run = 0; run < REAL_RUNS; run++) outcome = outcomeOf(filename, read());
  const start = performance.now();
  for (let run = 0; run < REAL_RUNS; run++) outcomeOf(filename, read());
  return { ms: (performance.now() - start) / REAL_RUNS, outcome };
}

if (only === undefined || 'real'.includes(only)) {
  console.log(`statement files as banks write them (decoded and parsed, mean of ${REAL_RUNS})`);
  const semicolon = new TextEncoder().encode(semicolonStatement(10_000));
  const cases: Array<[string, string, Uint8Array | undefined]> = [
    ['10,000-row semicolon file', 'umsatz.csv', semicolon],
    ['10,000-line MT940 file', 'statement.sta', new TextEncoder().encode(mt940Statement(10_000))],
    ['camt.053 of 10,000 entries', 'statement.xml', new TextEncoder().encode(camtStatement(10_000))],
    ['slowest real file (test_raiffeisen_01.csv)', 'test_raiffeisen_01.csv', existsSync(SLOWEST_REAL_FILE) ? readFileSync(SLOWEST_REAL_FILE) : undefined],
  ];
  for (const [label, filename, bytes] of cases) {
    if (bytes === undefined) {
      console.log(`  ${label.padEnd(42)}   (not found beside the project)`);
      continue;
    }
    const { ms, outcome } = meanParse(filename, () => decodeStatementBytes(bytes));
    console.log(`  ${label.padEnd(42)} ${ms.toFixed(2).padStart(8)} ms  (${outcome})`);
  }
}

console.log(`statement parser on ${megabytes} MB files of hostile shapes (fastest of ${RUNS})`);
for (const [label, filename, make] of SHAPES) {
  if (only !== undefined && !label.includes(only)) continue;
  const text = make();
  let fastest = Infinity;
  let outcome = '';
  for (let run = 0; run < RUNS; run++) {
    collectGarbage();
    const start = performance.now();
    outcome = outcomeOf(filename, text);
    fastest = Math.min(fastest, performance.now() - start);
  }
  console.log(`  ${label.padEnd(42)} ${fastest.toFixed(0).padStart(6)} ms  (${outcome})`);
}
