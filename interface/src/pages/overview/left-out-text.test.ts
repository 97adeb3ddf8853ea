import { describe, expect, it } from 'vitest';
import { leftOutLine, leftOutQuestion } from './left-out-text';

describe('left-out wording', () => {
  it.each([
    [
      { kind: 'stockLot' as const, record: 'stock lot "AAPL"', problem: 'the shares figure (1e+308) is beyond what Tallowmere can use' },
      'Stock lot "AAPL": the shares figure (1e+308) is beyond what Tallowmere can use.',
      'Delete stock lot "AAPL" from your data? This cannot be undone.',
    ],
    [
      { kind: 'bankAccount' as const, record: 'bank account "Old"', problem: 'the name is missing or not text' },
      'Bank account "Old": the name is missing or not text.',
      'Delete bank account "Old", with its register entries, rules and imports, from your data? This cannot be undone.',
    ],
  ])('%o', (record, line, question) => {
    expect([leftOutLine(record), leftOutQuestion(record)]).toEqual([line, question]);
  });
});
