import { describe, expect, it } from 'vitest';
import { withPriorImportIds } from './prior-import-ids';
import type { ParsedStatement, StatementEntry, StatementFormat } from './types';

const entry = (importId: string, sourceRow?: number): StatementEntry => ({
  date: '2024-01-15', descr: 'x', memo: '', type: 'debit', amountCents: 100, importId, ...(sourceRow === undefined ? {} : { sourceRow }),
});
const reading = (format: StatementFormat, entries: StatementEntry[], issueRows: number[] = []): ParsedStatement => ({
  format,
  entries,
  issues: issueRows.map((sourceRow) => ({ issueType: 'bad_date', detail: `Line ${sourceRow}`, sourceRow })),
});

describe('withPriorImportIds', () => {
  it.each<[string, ParsedStatement, ParsedStatement | undefined, (string | undefined)[]]>([
    [
      'pairs entries by their line, whatever else either reading holds',
      reading('csv', [entry('csv:a', 2), entry('csv:b', 3), entry('csv:c', 5)]),
      reading('csv', [entry('csv:a\ufffd', 2), entry('csv:x', 4), entry('csv:c\ufffd', 5)], [3]),
      ['csv:a\ufffd', undefined, 'csv:c\ufffd'],
    ],
    ['gives none where the former id is the same', reading('qif', [entry('qif:a', 2)]), reading('qif', [entry('qif:a', 2)]), [undefined]],
    [
      // The former text was imported before a type column turned its amounts: the older id is in the register.
      'takes the prior id of the former reading where it has one',
      reading('csv', [entry('csv:d|caf\u00e9', 2), entry('csv:d|tea', 3)]),
      reading('csv', [{ ...entry('csv:d|caf\ufffd', 2), priorImportId: 'csv:c|caf\ufffd' }, { ...entry('csv:d|tea', 3), priorImportId: 'csv:c|tea' }]),
      ['csv:c|caf\ufffd', 'csv:c|tea'],
    ],
    ['gives none when the former reading was refused', reading('csv', [entry('csv:a', 2)]), undefined, [undefined]],
    [
      'pairs OFX transactions in order when both readings made as many entries and issues',
      reading('ofx', [entry('ofx:caf\u00e9'), entry('ofx:2')], [0]),
      reading('ofx', [entry('ofx:caf\ufffd'), entry('ofx:2')], [0]),
      ['ofx:caf\ufffd', undefined],
    ],
    [
      'pairs no OFX transaction when the readings differ in what became an entry',
      reading('ofx', [entry('ofx:caf\u00e9'), entry('ofx:2')]),
      reading('ofx', [entry('ofx:caf\ufffd')], [0]),
      [undefined, undefined],
    ],
  ])('%s', (_, current, former, priorIds) => {
    const read = withPriorImportIds(current, former);
    expect(read.entries.map((e) => e.priorImportId)).toEqual(priorIds);
    expect(read.entries.map((e) => e.importId)).toEqual(current.entries.map((e) => e.importId));
  });
});
