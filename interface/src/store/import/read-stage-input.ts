// What a staging input reads as: a statement file recognised by its content, or a CSV read with
// the column mapping the user chose for it.
import { parseWithMapping } from '../statements/column-mapping';
import { parseStatement } from '../statements/parse-statement';
import type { ParsedStatement } from '../statements/types';
import type { StageInput } from './types';

/** Reads the input's file, with its mapping when it carries one. */
export function readStageInput(input: StageInput): ParsedStatement {
  if (input.mapping) return { format: 'csv', ...parseWithMapping(input.text, input.mapping) };
  return parseStatement(input.filename, input.text, { preferDayFirst: input.preferDayFirst ?? false });
}
