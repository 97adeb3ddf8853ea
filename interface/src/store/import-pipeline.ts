// Statement import against the database: stage, review, commit, discard and roll back, each
// step recorded in the hash-chained import log.
export type * from './import-records';
export { stageStatement } from './import-staging';
export { listImportBatches, listImportIssues, resolveImportIssue, discardImportBatch } from './import-review';
export { commitImportBatch } from './import-commit';
export { rollbackImportBatch } from './import-rollback';
export { verifyImportLog, purgeImportEvidence, type LogVerification } from './import-log';
