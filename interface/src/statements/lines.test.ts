import { describe, expect, it } from 'vitest';
import { LineWalker, type NumberedLine } from './lines';

/** Every line the walker yields, with its number in the file. */
function nonBlankLines(text: string): NumberedLine[] {
  const lines: NumberedLine[] = [];
  for (const walker = new LineWalker(text); walker.next(); ) lines.push({ number: walker.number, text: walker.text });
  return lines;
}

describe('LineWalker', () => {
  it.each<[string, string, Array<[number, string]>]>([
    ['lines with their numbers', 'a\nb', [[1, 'a'], [2, 'b']]],
    ['a carriage return before a feed dropped', 'a\r\nb\r\n', [[1, 'a'], [2, 'b']]],
    ['blank lines counted but left out', '\n \t\n\r\na\n\n\u00a0\nb', [[4, 'a'], [7, 'b']]],
    ['a lone carriage return kept inside a line', 'a\rb\n', [[1, 'a\rb']]],
    ['white space around a line kept', '  a , b \n', [[1, '  a , b ']]],
    ['a last line without a feed', '\n\nz', [[3, 'z']]],
    ['nothing but blanks', ' \n\r\n\t', []],
    ['an empty text', '', []],
  ])('%s', (_, text, expected) => {
    expect(nonBlankLines(text).map((line) => [line.number, line.text])).toEqual(expected);
  });

  // Files written the old Mac way end every line with a carriage return and hold no line feed.
  it.each<[string, string, Array<[number, string]>]>([
    ['lines cut at bare carriage returns', 'a\rb\r', [[1, 'a'], [2, 'b']]],
    ['blank lines counted but left out', '\r \r\ta,b\r\r\rz', [[3, '\ta,b'], [6, 'z']]],
    ['nothing but carriage returns', '\r\r', []],
    ['any line feed: cut at feeds alone, as ever', 'a\rb\rc\n\rd\r', [[1, 'a\rb\rc'], [2, '\rd']]],
  ])('%s', (_, text, expected) => {
    expect(nonBlankLines(text).map((line) => [line.number, line.text])).toEqual(expected);
  });

  it('numbers lines after 200,000 blank ones', () => {
    expect(nonBlankLines(`h\n${'\r\n'.repeat(200_000)}x\r\n`)).toEqual([
      { number: 1, text: 'h' },
      { number: 200_002, text: 'x' },
    ]);
  });
});
