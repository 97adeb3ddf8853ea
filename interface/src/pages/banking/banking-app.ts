// What the Banking page uses of the `app` object: the snapshot, the account and entry edits,
// statement import, reconciliations and recurring rules.
import type { App } from '../../app/app-data';

/** The register, its imports, reconciliations and recurring rules; nothing of planning records. */
export type BankingApp = Pick<
  App,
  | 'data'
  | 'addBank'
  | 'updateBank'
  | 'deleteBank'
  | 'addTxn'
  | 'updateTxn'
  | 'deleteTxn'
  | 'readRegisters'
  | 'registerPage'
  | 'prepareStatementImport'
  | 'stageStatement'
  | 'listImportBatches'
  | 'listImportIssues'
  | 'resolveImportIssue'
  | 'resolveImportIssues'
  | 'listStagedRows'
  | 'decideStagedRow'
  | 'commitImportBatch'
  | 'rollbackImportBatch'
  | 'discardImportBatch'
  | 'verifyImportLog'
  | 'listMappingProfiles'
  | 'saveMappingProfile'
  | 'listReconciliations'
  | 'addReconciliation'
  | 'listRecurring'
  | 'upsertRecurring'
  | 'deleteRecurring'
  | 'countRecurringBacklog'
  | 'postRecurringBacklog'
  | 'undoable'
  | 'undo'
>;
