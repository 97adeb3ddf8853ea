// How much a household or a backup holds, in the few counts a person recognises: register
// entries in bank accounts, recurring rules and statement imports.
import type { BackupDocument } from './backup-document';

/** The counts of a household as stored. */
export interface HouseholdCounts {
  accounts: number;
  entries: number;
  rules: number;
  imports: number;
}

/** A backup's counts; rules and imports are null for a backup written before it carried them. */
export interface BackupCounts extends Omit<HouseholdCounts, 'rules' | 'imports'> {
  rules: number | null;
  imports: number | null;
}

const lengthOf = (value: unknown): number => (Array.isArray(value) ? value.length : 0);

/** What a document holds; it is read as it stands, before any check. */
export function backupCounts(document: Partial<BackupDocument>): BackupCounts {
  const transactions = document.banking?.transactions;
  const entries =
    typeof transactions === 'object' && transactions !== null ? Object.values(transactions).reduce((sum, list) => sum + lengthOf(list), 0) : 0;
  return {
    accounts: lengthOf(document.banking?.accounts),
    entries,
    rules: document.recurringRules === undefined ? null : lengthOf(document.recurringRules),
    imports: document.importBatches === undefined ? null : lengthOf(document.importBatches),
  };
}
