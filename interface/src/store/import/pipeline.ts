// Statement import against the database: stage, review, commit, discard and roll back, each
// step recorded in the hash-chained import log.
export type * from './types';
export { prepareStatementImport, stageStatement } from './staging';
export { listImportBatches, listImportIssues, resolveImportIssue, resolveImportIssues, discardImportBatch } from './review';
export { commitImportBatch } from './commit';
export { rollbackImportBatch } from './rollback';
export { verifyImportLog, purgeImportEvidence, type LogVerification } from './log';
export { listStagedRows, decideStagedRow } from './staged-rows';
