// How a delimited statement is laid out: which character separates its fields, which line is its
// header (banks put lines of account details above it) and where its data begins, or that it has
// no header at all. Decided from the first lines of the file only, so the cost stays linear in
// the file whatever follows.
import { findColumns, readableColumns } from './csv-columns';
import { CSV_DELIMITERS, type CsvDelimiter, fieldCounts, splitCsvLine } from './csv-fields';
import { parseStatementDate } from './dates';
import { LineWalker, type NumberedLine } from './lines';

export type { CsvDelimiter } from './csv-fields';

export interface CsvLayout {
  delimiter: CsvDelimiter;
  /** 1-based line number in the file of the header line; undefined when the file has no header (first data line is data). */
  headerLine: number | undefined;
  /** 1-based line number of the first data line. */
  firstDataLine: number;
}

/** The layout with the header line's fields, when there is a header. */
export interface SniffedCsv {
  layout: CsvLayout;
  header: string[] | undefined;
}

/** Lines looked at: far more than any bank's lines of account details above the header. */
const SAMPLE_LINES = 50;
/** Columns looked at in a header: no statement comes near; a hostile line of millions stops here. */
export const HEADER_COLUMNS = 1000;

/** The first non-blank lines of the text. */
function sampleLines(text: string): NumberedLine[] {
  const lines: NumberedLine[] = [];
  for (const walker = new LineWalker(text); lines.length < SAMPLE_LINES && walker.next(); ) {
    lines.push({ number: walker.number, text: walker.text });
  }
  return lines;
}

/** The field count most lines share for one delimiter (one-field lines aside), and how many share it. */
function modalCount(counts: readonly number[]): { fields: number; lines: number } {
  const tally = new Map<number, number>();
  for (const count of counts) if (count >= 2) tally.set(count, (tally.get(count) ?? 0) + 1);
  let best = { fields: 1, lines: 0 };
  for (const [fields, lines] of tally) {
    if (lines > best.lines || (lines === best.lines && fields > best.fields)) best = { fields, lines };
  }
  return best;
}

/**
 * The delimiter found on the most lines; on a tie, the one whose field count is the same on the
 * most lines, then the one giving more fields, then the first of comma, semicolon, tab and pipe.
 * Being on every line is the strongest sign: in a semicolon file with decimal commas the header
 * has no comma, and free text makes the semicolon count vary from line to line.
 */
function chooseDelimiter(lines: readonly NumberedLine[]): { delimiter: CsvDelimiter; fields: number } {
  const counts = lines.map((line) => fieldCounts(line.text));
  let chosen = { delimiter: CSV_DELIMITERS[0], fields: 1, score: [0, 0, 0] };
  CSV_DELIMITERS.forEach((delimiter, which) => {
    const own = counts.map((lineCounts) => lineCounts[which]);
    const mode = modalCount(own);
    const score = [own.filter((count) => count >= 2).length, mode.lines, mode.fields];
    const better = score.findIndex((value, at) => value !== chosen.score[at]);
    if (better >= 0 && score[better] > chosen.score[better]) chosen = { delimiter, fields: mode.fields, score };
  });
  return { delimiter: chosen.delimiter, fields: chosen.fields };
}

/** An amount or other figure: digits with separators, a sign, parentheses, a currency symbol. */
const NUMBER = /^[-+(]?\s*[$£€¥]?\s*[-+]?\d[\d.,'\s]*\)?\s*[-+]?$/;

/** True when a line's fields hold a date or a number: a row of data, not of column names. */
function looksLikeData(fields: readonly string[]): boolean {
  return fields.some(
    (field) => NUMBER.test(field) || parseStatementDate(field, 'dmy') !== undefined || parseStatementDate(field, 'mdy') !== undefined,
  );
}

/** Sniffs the layout and reads the header line's fields (see `sniffCsvLayout`). */
export function sniffCsv(text: string): SniffedCsv {
  const lines = sampleLines(text);
  if (lines.length === 0) return { layout: { delimiter: ',', headerLine: undefined, firstDataLine: 1 }, header: undefined };
  const { delimiter, fields } = chooseDelimiter(lines);
  const split = (line: NumberedLine): string[] => splitCsvLine(line.text, HEADER_COLUMNS, delimiter);
  const after = (index: number): number => lines[index + 1]?.number ?? lines[index].number + 1;

  // A line naming a date and an amount column is the header, wherever it stands.
  for (let index = 0; index < lines.length; index++) {
    const names = split(lines[index]);
    if (readableColumns(findColumns(names)) && !looksLikeData(names)) {
      return { layout: { delimiter, headerLine: lines[index].number, firstDataLine: after(index) }, header: names };
    }
  }
  // Else the table starts at the first line of the usual width; it is data or names.
  const start = Math.max(0, fields > 1 ? lines.findIndex((line) => fieldCounts(line.text)[CSV_DELIMITERS.indexOf(delimiter)] === fields) : 0);
  const names = split(lines[start]);
  if (looksLikeData(names)) return { layout: { delimiter, headerLine: undefined, firstDataLine: lines[start].number }, header: undefined };
  return { layout: { delimiter, headerLine: lines[start].number, firstDataLine: after(start) }, header: names };
}

/**
 * The layout of a delimited statement: the delimiter whose quoted-field-aware count agrees on
 * the most of the first lines, the header line (the first line naming a date and an amount
 * column, else the first line of the table's width unless it holds data) and the first data line.
 */
export function sniffCsvLayout(text: string): CsvLayout {
  return sniffCsv(text).layout;
}
