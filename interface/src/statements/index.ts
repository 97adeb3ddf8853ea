// Statement file reading: pure functions from a file's name and text to candidate entries.
export { parseStatement, UNRECOGNIZED_FILE, type ParseOptions } from './parse-statement';
export { parseOfx } from './ofx';
export { parseQif } from './qif';
export { parseCsv, splitCsvLine, CSV_COLUMNS_MISSING } from './csv';
export { inferDateOrder, parseStatementDate } from './dates';
export { parseStatementAmount } from './amounts';
export type * from './types';
