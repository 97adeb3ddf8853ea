// Recognises a statement file's format by its content first and its name second.
import { utcToday } from '../model/utc-today';
import { parseCsv } from './csv';
import { detectFormat } from './detect-format';
import { parseOfx } from './ofx';
import { parseQif } from './qif';
import { readKeepingFormerIds } from './reading-rules';
import type { ParsedStatement } from './types';
import { UserError } from '../model/user-error';

export const UNRECOGNIZED_FILE = 'Unrecognized file — expected .ofx, .qfx, .qif, or .csv';

export interface ParseOptions {
  /** Read ambiguous numeric dates day first when the file does not settle the order. */
  preferDayFirst?: boolean;
  /** The day two-digit years are read around (YYYY-MM-DD); today's UTC date by default. */
  today?: string;
}

/** Reads a statement file into candidate entries and issues, or fails with a user-readable message. */
export function parseStatement(filename: string, text: string, options: ParseOptions = {}): ParsedStatement {
  const fallback = options.preferDayFirst ? 'dmy' : 'mdy';
  const today = options.today ?? utcToday();
  switch (detectFormat(filename, text)) {
    case 'ofx':
      return { format: 'ofx', ...parseOfx(text) };
    case 'qif':
      return readKeepingFormerIds((rules) => ({ format: 'qif', ...parseQif(text, fallback, rules) }), today);
    case 'csv':
      return readKeepingFormerIds((rules) => ({ format: 'csv', ...parseCsv(text, fallback, rules) }), today);
    default:
      throw new UserError(UNRECOGNIZED_FILE);
  }
}
