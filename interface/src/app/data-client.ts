// What the application needs of its backend: the Store inside the shell, the in-memory preview
// store in a browser. Both offer the Store's methods with the same arguments and results.
import type {
  CommitResult,
  ImportBatchSummary,
  ImportIssue,
  IssueResolution,
  RollbackCheck,
  RollbackMode,
  RollbackResult,
  StageInput,
  StageResult,
} from '../store/import-pipeline';
import type { Store } from '../store/store';

export type { IssueResolution, RollbackMode, StageInput };

/** The statement-import part of the Store's surface. */
export interface ImportMethods {
  stageStatement(input: StageInput): Promise<StageResult>;
  listImportBatches(accountId: string): Promise<ImportBatchSummary[]>;
  listImportIssues(batchId: string): Promise<ImportIssue[]>;
  resolveImportIssue(issueId: string, resolution: IssueResolution): Promise<void>;
  commitImportBatch(batchId: string): Promise<CommitResult>;
  rollbackImportBatch(batchId: string, mode: RollbackMode): Promise<RollbackCheck | RollbackResult>;
  discardImportBatch(batchId: string): Promise<void>;
}

/** The Store's methods the interface may call; `toPlanInput` is the Store's own. */
export type DataClient = Omit<Store, 'toPlanInput'> & ImportMethods;
