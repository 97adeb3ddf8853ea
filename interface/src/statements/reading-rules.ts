// Two readings were mended after files had been imported with them: a two-digit year was always
// read in the 2000s (a 1997 statement landed in 2097), and an amount written with an exponent or
// a hex prefix was read by its digits (1e3 as $13.00). Line-based import ids hold the date and the
// amount, and count the rows of one key, so a file imported before the mends can read with other
// ids today. A reading notes whether any value of the file read differently; only then is the file
// read the former way too, and each entry whose id changed keeps the former one as its prior id.
import { type DecimalMark, parseStatementAmount } from './amounts';
import { withPriorImportIds } from './prior-import-ids';
import type { ParsedStatement } from './types';
import { formerYear, yearNear } from './year-window';

/** How one reading of a file reads two-digit years and amounts: today's way, or the former one. */
export class ReadingRules {
  /** True once a value of this reading read differently from the former reading of it. */
  differsFromFormer = false;

  private constructor(private readonly today: string | undefined) {}

  /** Today's rules, seen from `today` (YYYY-MM-DD). */
  static seenFrom(today: string): ReadingRules {
    return new ReadingRules(today);
  }

  /** The rules of the first reader: every two-digit year in the 2000s, amounts by their digits. */
  static former(): ReadingRules {
    return new ReadingRules(undefined);
  }

  /** The four-digit year of a two-digit one. */
  readonly fullYear = (digits: string): string => {
    if (this.today === undefined) return formerYear(digits);
    const year = yearNear(digits, this.today);
    if (year !== formerYear(digits)) this.differsFromFormer = true;
    return year;
  };

  /** The signed amount of an amount field (see `parseStatementAmount`). */
  readonly amount = (text: string, decimalMark?: DecimalMark): number | undefined => {
    if (this.today === undefined) return parseStatementAmount(text, decimalMark, 'former');
    const value = parseStatementAmount(text, decimalMark);
    // Only a text refused today can have read as a number before.
    if (value === undefined && !this.differsFromFormer && parseStatementAmount(text, decimalMark, 'former') !== undefined) {
      this.differsFromFormer = true;
    }
    return value;
  };
}

/**
 * A file read with today's rules, each entry given the import id the former rules gave the entry
 * of the same row as its prior id where the two differ; the file is read a second time only when
 * some value of it read differently.
 */
export function readKeepingFormerIds(read: (rules: ReadingRules) => ParsedStatement, today: string): ParsedStatement {
  const rules = ReadingRules.seenFrom(today);
  const current = read(rules);
  return rules.differsFromFormer ? withPriorImportIds(current, read(ReadingRules.former())) : current;
}
