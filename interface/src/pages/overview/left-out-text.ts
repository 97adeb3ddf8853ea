// The wording of the records a launch left out: what each is, why, and the question before it
// is deleted.
import type { LeftOutRecord } from '../../app/app-data';

export const LEFT_OUT_TITLE = 'Left out at this launch';
export const LEFT_OUT_INTRO =
  'These records in your data file cannot be used, so they are not shown or counted anywhere else. Nothing was ' +
  'deleted: fix the figure in the file you imported and import it again, or delete the record here.';
export const LEFT_OUT_DELETE_FAILED = 'The record was not deleted: ';

/** 'Stock lot "AAPL": the shares figure (1e+308) is beyond …' */
export function leftOutLine(record: Pick<LeftOutRecord, 'record' | 'problem'>): string {
  return `${record.record[0]?.toUpperCase() ?? ''}${record.record.slice(1)}: ${record.problem}.`;
}

/** The question before deleting; a bank account takes its register along. */
export function leftOutQuestion(record: Pick<LeftOutRecord, 'kind' | 'record'>): string {
  const along = record.kind === 'bankAccount' ? ', with its register entries, rules and imports,' : '';
  return `Delete ${record.record}${along} from your data? This cannot be undone.`;
}

/** The status after a delete. */
export function leftOutDeletedText(record: Pick<LeftOutRecord, 'record'>): string {
  return `Deleted ${record.record}.`;
}
