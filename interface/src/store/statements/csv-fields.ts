// Cutting one line of a delimited statement into fields. Double quotes protect delimiters and
// "" stands for one quote; fields never span lines (the text is cut into lines first).

/** The characters that may separate the fields of a statement line. */
export type CsvDelimiter = ',' | ';' | '\t' | '|';

export const CSV_DELIMITERS: readonly CsvDelimiter[] = [',', ';', '\t', '|'];

const SPECIALS: Record<CsvDelimiter, RegExp> = { ',': /[",]/g, ';': /[";]/g, '\t': /["\t]/g, '|': /["|]/g };

/**
 * Splits one line into trimmed fields. Only the first `maxFields` fields are cut out: a line of
 * a million delimiters costs nothing past the columns that are read. The line is walked from one
 * quote or delimiter to the next.
 */
export function splitCsvLine(line: string, maxFields = Infinity, delimiter: CsvDelimiter = ','): string[] {
  const special = SPECIALS[delimiter];
  const fields: string[] = [];
  let field = '';
  let at = 0;
  for (;;) {
    special.lastIndex = at;
    const found = special.exec(line);
    if (found === null) break;
    field += line.slice(at, found.index);
    at = found.index + 1;
    if (found[0] === delimiter) {
      fields.push(field.trim());
      field = '';
      if (fields.length >= maxFields) return fields;
      continue;
    }
    // Quoted: up to the next lone quote, "" standing for one; an open quote runs to the end.
    for (;;) {
      const quote = line.indexOf('"', at);
      if (quote === -1) {
        field += line.slice(at);
        at = line.length;
        break;
      }
      field += line.slice(at, quote);
      at = quote + 1;
      if (line[at] !== '"') break;
      field += '"';
      at++;
    }
  }
  field += line.slice(at);
  fields.push(field.trim());
  return fields;
}

const QUOTE = 34;
const DELIMITER_CODES = CSV_DELIMITERS.map((delimiter) => delimiter.charCodeAt(0));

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
