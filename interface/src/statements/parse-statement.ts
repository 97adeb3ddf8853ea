// Recognises a statement file's format by its content first and its name second.
import { utcToday } from '../model/utc-today';
import { parseCamt } from './camt';
import { CSV_COLUMNS_MISSING, parseCsv } from './csv';
import { looksDelimited } from './delimited-text';
import { detectFormat } from './detect-format';
import { parseMt940 } from './mt940';
import { parseOfx } from './ofx';
import { parseQif } from './qif';
import { readKeepingFormerIds } from './reading-rules';
import type { ParsedStatement } from './types';
import { UserError } from '../model/user-error';

export const UNRECOGNIZED_FILE = 'Unrecognized file — expected .ofx, .qfx, .qif, .csv, MT940 (.sta) or CAMT (.xml)';

export interface ParseOptions {
  /** Read ambiguous numeric dates day first when the file does not settle the order. */
  preferDayFirst?: boolean;
  /** The day two-digit years are read around (YYYY-MM-DD); today's UTC date by default. */
  today?: string;
}

/**
 * Reads a statement file into candidate entries and issues, or fails with a user-readable message.
 * OFX, CAMT and MT940 files are known by their content, MT940 also by its names (.sta, .mt940,
 * .940); QIF by its type line or name; CSV by its name or a comma.
 */
export function parseStatement(filename: string, text: string, options: ParseOptions = {}): ParsedStatement {
  const fallback = options.preferDayFirst ? 'dmy' : 'mdy';
  const today = options.today ?? utcToday();
  switch (detectFormat(filename, text)) {
    case 'ofx':
      return { format: 'ofx', ...parseOfx(text) };
    case 'camt':
      return { format: 'camt', ...parseCamt(text) };
    case 'mt940':
      return { format: 'mt940', ...parseMt940(text, today) };
    case 'qif':
      return readKeepingFormerIds((rules) => ({ format: 'qif', ...parseQif(text, fallback, rules) }), today);
    case 'csv':
      return refusingProse(text, () => readKeepingFormerIds((rules) => ({ format: 'csv', ...parseCsv(text, fallback, rules) }), today));
    default:
      throw new UserError(UNRECOGNIZED_FILE);
  }
}

/**
 * A delimited statement's reading. A text whose columns are not recognised because it has none
 * (prose, one field per line) is not a statement we read, rather than one whose columns the user
 * could name.
 */
function refusingProse(text: string, read: () => ParsedStatement): ParsedStatement {
  try {
    return read();
  } catch (failure) {
    if (failure instanceof UserError && failure.message === CSV_COLUMNS_MISSING && !looksDelimited(text)) {
      throw new UserError(UNRECOGNIZED_FILE, { cause: failure });
    }
    throw failure;
  }
}
