// Cutting one line of a delimited statement into fields. Double quotes protect delimiters and
// "" stands for one quote; fields never span lines (the text is cut into lines first).

/** The characters that may separate the fields of a statement line. */
export type CsvDelimiter = ',' | ';' | '\t' | '|';

export const CSV_DELIMITERS: readonly CsvDelimiter[] = [',', ';', '\t', '|'];

const QUOTE = 34;

/** A field's text without the white space around it; most fields have none, and are cut only once. */
function trimmedField(line: string, start: number, end: number): string {
  if (start === end) return '';
  const first = line.charCodeAt(start);
  const last = line.charCodeAt(end - 1);
  // Printable ASCII at both ends cannot be white space; anything else is left to `trim`.
  const bare = first > 32 && first < 127 && last > 32 && last < 127;
  return bare ? line.slice(start, end) : line.slice(start, end).trim();
}

/**
 * Cuts the first `maxFields` fields of a line into `fields` from index 0 and answers how many it
 * cut (entries past that are left as they were). The line is searched from one delimiter or
 * quote to the next; a field without quotes is cut out in one piece, a quoted one is put together
 * from its parts.
 */
function cutFields(line: string, maxFields: number, delimiter: string, fields: string[]): number {
  let count = 0;
  /** Where the part of the current field not yet taken begins. */
  let start = 0;
  /** The parts of the current field taken so far, when it holds quotes. */
  let parts: string | undefined;
  // The next quote and the next delimiter are each searched for again only once they are passed,
  // so no stretch of the line is searched twice for either (a line of a million quoted parts and
  // no delimiter would otherwise be searched to its end for each part).
  let quote = line.indexOf('"');
  let next = line.indexOf(delimiter);
  for (let at = 0; ; ) {
    if (quote !== -1 && quote < at) quote = line.indexOf('"', at);
    if (next !== -1 && next < at) next = line.indexOf(delimiter, at);
    if (quote !== -1 && (next === -1 || quote < next)) {
      // Quoted: up to the next lone quote, "" standing for one; an open quote runs to the end.
      let field = (parts ?? '') + line.slice(start, quote);
      let from = quote + 1;
      for (;;) {
        const closing = line.indexOf('"', from);
        if (closing === -1) {
          field += line.slice(from);
          from = line.length;
          break;
        }
        field += line.slice(from, closing);
        from = closing + 1;
        if (line.charCodeAt(from) !== QUOTE) break;
        field += '"';
        from++;
      }
      parts = field;
      start = at = from;
      continue;
    }
    if (next === -1) break;
    fields[count++] = parts === undefined ? trimmedField(line, start, next) : (parts + line.slice(start, next)).trim();
    if (count >= maxFields) return count;
    parts = undefined;
    start = at = next + 1;
  }
  fields[count++] = parts === undefined ? trimmedField(line, start, line.length) : (parts + line.slice(start)).trim();
  return count;
}

/**
 * Splits one line into trimmed fields. Only the first `maxFields` fields are cut out: a line of
 * a million delimiters costs nothing past the columns that are read.
 */
export function splitCsvLine(line: string, maxFields = Infinity, delimiter: CsvDelimiter = ','): string[] {
  const fields: string[] = [];
  cutFields(line, maxFields, delimiter, fields);
  return fields;
}

/**
 * Reads the fields of one line after another into the same list, so that a file of a million
 * lines makes no list per line: `read` a line, then ask for its fields by column.
 */
export class CsvFieldReader {
  private readonly fields: string[] = [];
  private count = 0;

  /** Cuts at `delimiter`, no more than `maxFields` fields a line. */
  constructor(
    private readonly delimiter: CsvDelimiter,
    private readonly maxFields: number,
  ) {}

  read(line: string): void {
    this.count = cutFields(line, this.maxFields, this.delimiter, this.fields);
  }

  /** The field in a column of the line read last; empty when the line has no such column (or it is -1). */
  field(column: number): string {
    return column >= 0 && column < this.count ? this.fields[column] : '';
  }
}

const DELIMITER_CODES = CSV_DELIMITERS.map((delimiter) => delimiter.charCodeAt(0));

/**
 * True when every field of the line is empty or blank: nothing but delimiters, white space and
 * quotes. Spreadsheets write rows like ",,," below their data; such a row is a blank line.
 */
export function isEmptyRow(line: string, delimiter: CsvDelimiter): boolean {
  const delimiterCode = delimiter.charCodeAt(0);
  for (let at = 0; at < line.length; at++) {
    const code = line.charCodeAt(at);
    if (code !== delimiterCode && code !== QUOTE && code > 32 && code !== 160 && !/\s/.test(line[at]!)) return false;
  }
  return true;
}

/**
 * How many fields the line has for each delimiter, in the order of `CSV_DELIMITERS`, counting
 * only delimiters outside quotes (the quotes are read as `splitCsvLine` reads them: "" inside a
 * quoted field closes and reopens it, which leaves it quoted).
 */
export function fieldCounts(line: string): number[] {
  const counts = [1, 1, 1, 1];
  let quoted = false;
  for (let at = 0; at < line.length; at++) {
    const code = line.charCodeAt(at);
    if (code === QUOTE) quoted = !quoted;
    else if (!quoted) {
      const which = DELIMITER_CODES.indexOf(code);
      if (which >= 0) counts[which]++;
    }
  }
  return counts;
}
