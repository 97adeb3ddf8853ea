// What a staging input reads as: a statement file recognised by its content, or a CSV read with
// the column mapping the user chose for it.
import { MAX_CENTS, MAX_UNITS, quotedFigure, withinLimit } from '../../model/figure-limits';
import { isUserError, UserError } from '../../model/user-error';
import { parseWithMapping } from '../../statements/column-mapping';
import { parseStatement } from '../../statements/parse-statement';
import { withPriorImportIds } from '../../statements/prior-import-ids';
import type { ParsedStatement } from '../../statements/types';
import { signedSum } from './rules';
import { refuseEmptyStatement } from './statement-outcome';
import type { StageInput } from './types';

/**
 * Reads the input's file, with its mapping when it carries one. A file that also comes with its
 * former text has each entry given the import id that text gives the same row, where it differs.
 */
export function readStageInput(input: StageInput): ParsedStatement {
  const parsed = withinMoneyLimit(readFile(input));
  // A file that yields nothing is an outcome in words, never an empty batch awaiting review.
  refuseEmptyStatement(parsed, input.text);
  return parsed;
}

function readFile(input: StageInput): ParsedStatement {
  if (input.mapping) return { format: 'csv', ...parseWithMapping(input.text, input.mapping) };
  const read = (text: string) => parseStatement(input.filename, text, { preferDayFirst: input.preferDayFirst ?? false });
  const parsed = read(input.text);
  const { priorText } = input;
  return priorText === undefined ? parsed : withPriorImportIds(parsed, formerReading(() => read(priorText)));
}

/**
 * The statement, when its entries' total is money a record may hold: each amount is within the
 * limit, but a batch's total is stored and checked at commit too, and beyond 2^53 cents it is
 * no longer exact.
 */
function withinMoneyLimit(parsed: ParsedStatement): ParsedStatement {
  const total = signedSum(parsed.entries);
  if (withinLimit(total, MAX_CENTS)) return parsed;
  throw new UserError(
    `its entries add up to ${quotedFigure(total / 100)}, beyond the most Tallowmere can keep ` +
      `(${quotedFigure(MAX_UNITS)} either way). Nothing was imported; check that its amounts are read right.`,
  );
}

/** The former reading, or undefined when the reader refuses that text: nothing was imported from it. */
function formerReading(read: () => ParsedStatement): ParsedStatement | undefined {
  try {
    return read();
  } catch (failure) {
    if (isUserError(failure)) return undefined;
    throw failure;
  }
}
