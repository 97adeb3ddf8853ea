// What a staging input reads as: a statement file recognised by its content, or a CSV read with
// the column mapping the user chose for it.
import { isUserError } from '../../model/user-error';
import { parseWithMapping } from '../../statements/column-mapping';
import { parseStatement } from '../../statements/parse-statement';
import { withPriorImportIds } from '../../statements/prior-import-ids';
import type { ParsedStatement } from '../../statements/types';
import type { StageInput } from './types';

/**
 * Reads the input's file, with its mapping when it carries one. A file that also comes with its
 * former text has each entry given the import id that text gives the same row, where it differs.
 */
export function readStageInput(input: StageInput): ParsedStatement {
  if (input.mapping) return { format: 'csv', ...parseWithMapping(input.text, input.mapping) };
  const read = (text: string) => parseStatement(input.filename, text, { preferDayFirst: input.preferDayFirst ?? false });
  const parsed = read(input.text);
  const { priorText } = input;
  return priorText === undefined ? parsed : withPriorImportIds(parsed, formerReading(() => read(priorText)));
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
