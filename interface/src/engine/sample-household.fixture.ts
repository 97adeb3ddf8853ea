// The sample household as the engine sees it after an import: the records the backup reading
// makes of it, and the home-currency plan input. Test support only.
import type { BackupDocument } from '../model/backup-document';
import { readBackupDocument } from '../model/backup-reading';
import type { PlanInput, PlanSnapshot } from '../model/plan-document';
import type { BankTransaction, OneTimeEvent } from '../model/records';
import { sampleData } from '../model/sample-data';
import { buildPlanInput } from './plan-input';

/** The snapshot an import of the document would load: records by the import's own rules. */
export function snapshotOf(doc: BackupDocument): PlanSnapshot & { events: OneTimeEvent[] } {
  const records = readBackupDocument(doc);
  const txns: Record<string, BankTransaction[]> = {};
  for (const { account, entries } of records.bankAccounts) {
    txns[account.id] = entries.map((entry) => ({ ...entry, accountId: account.id, importId: null }));
  }
  return {
    doc: records.planDoc,
    bankAccounts: records.bankAccounts.map(({ account }) => account),
    txns,
    customs: records.customAccounts,
    stocks: records.stocks,
    events: records.events,
  };
}

export function sampleSnapshot(): PlanSnapshot & { events: OneTimeEvent[] } {
  return snapshotOf(sampleData());
}

export function samplePlanInput(): PlanInput {
  return buildPlanInput(sampleSnapshot());
}
