import { describe, expect, it } from 'vitest';
import { decodeStatementBytes, formerStatementText } from '../../statements/decode';
import { readStageInput } from './read-stage-input';

const bytes = (...parts: Array<string | number[]>): Uint8Array =>
  new Uint8Array(parts.flatMap((part) => (typeof part === 'string' ? [...new TextEncoder().encode(part)] : part)));
const E_ACUTE = [0xe9];

/** Each entry's line, import id and prior import id, the file staged as the import page reads it. */
function staged(filename: string, content: Uint8Array) {
  const priorText = formerStatementText(content);
  const input = { accountId: 'a', filename, text: decodeStatementBytes(content), ...(priorText === undefined ? {} : { priorText }) };
  return readStageInput(input).entries.map((e) => [e.sourceRow, e.importId, e.priorImportId]);
}

describe('prior import ids of a file not in UTF-8', () => {
  it.each<[string, string, Uint8Array, unknown[][]]>([
    [
      'a Windows-1252 CSV: accented rows carry the id of their U+FFFD text, plain rows none',
      'a.csv',
      bytes('Date,Description,Amount\n2024-01-15,Caf', E_ACUTE, ',-4.50\n2024-01-15,Caf', E_ACUTE, ',-4.50\n2024-01-16,Rent,-700\n'),
      [
        [2, 'csv:2024-01-15|450|d|café#0', 'csv:2024-01-15|450|d|caf\ufffd#0'],
        [3, 'csv:2024-01-15|450|d|café#1', 'csv:2024-01-15|450|d|caf\ufffd#1'],
        [4, 'csv:2024-01-16|70000|d|rent#0', undefined],
      ],
    ],
    [
      'a Windows-1252 QIF',
      'a.qif',
      bytes('!Type:Bank\nD01/15/2024\nT-4.50\nPCaf', E_ACUTE, '\n^\nD01/16/2024\nT-700\nPRent\n^\n'),
      [
        [2, 'qif:2024-01-15|450|d|café#0', 'qif:2024-01-15|450|d|caf\ufffd#0'],
        [6, 'qif:2024-01-16|70000|d|rent#0', undefined],
      ],
    ],
    [
      // Read as UTF-8 the credit column's name is lost, so its line gave an issue, not an entry.
      'a row only today reads as an entry carries none',
      'a.csv',
      bytes('Datum;Text;Betrag;Cr', E_ACUTE, 'dit\n15.01.2024;Caf', E_ACUTE, ';-4,50;\n16.01.2024;Rembours', E_ACUTE, ';;12,00\n'),
      [
        [2, 'csv:2024-01-15|450|d|café#0', 'csv:2024-01-15|450|d|caf\ufffd#0'],
        [3, 'csv:2024-01-16|1200|c|remboursé#0', undefined],
      ],
    ],
    [
      // Read as UTF-8 no debit or credit column is found: the file was refused, nothing imported.
      'a file refused when read as UTF-8 carries none',
      'a.csv',
      bytes('Datum;Text;D', E_ACUTE, 'bit;Cr', E_ACUTE, 'dit\n31.12.2013;Caf', E_ACUTE, ';;12,23\n'),
      [[2, 'csv:2013-12-31|1223|c|café#0', undefined]],
    ],
    [
      'a UTF-8 file carries none',
      'a.csv',
      bytes('Date,Description,Amount\n2024-01-15,Caf\u00e9,-4.50\n'),
      [[2, 'csv:2024-01-15|450|d|café#0', undefined]],
    ],
  ])('%s', (_, filename, content, entries) => {
    expect(staged(filename, content)).toEqual(entries);
  });
});

describe('a statement whose total is beyond what money can be', () => {
  const csv = (...amounts: string[]) => ['Date,Description,Amount', ...amounts.map((a, i) => `2024-01-${10 + i},Row ${i},${a}`)].join('\n');
  const read = (text: string) => () => readStageInput({ accountId: 'a', filename: 'a.csv', text });

  it.each([
    ['two credits of 600 billion', csv('600000000000', '600000000000'), 'its entries add up to 1,200,000,000,000'],
    ['three debits just under a trillion', csv('-999999999999.99', '-999999999999.99', '-999999999999.99'), 'its entries add up to \u22122,999,999,999,999.97'],
  ])('refuses %s before anything is staged', (_, text, start) => {
    expect(read(text)).toThrow(
      `${start}, beyond the most Tallowmere can keep (1,000,000,000,000 either way). Nothing was imported; check that its amounts are read right.`,
    );
  });

  it('reads a statement whose large amounts cancel out, and one of exactly the limit', () => {
    expect(read(csv('999999999999.99', '-999999999999.99', '1'))().entries).toHaveLength(3);
    expect(read(csv('500000000000', '500000000000'))().entries).toHaveLength(2);
  });
});
