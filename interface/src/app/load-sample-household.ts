// Pages reach the sample household through the app, never below it; the module holding it is
// fetched only when someone asks for it.
import type { BackupDocument } from '../model/backup-document';

/** A new copy of the sample household, as "Load sample data" imports it. */
export async function loadSampleHousehold(): Promise<BackupDocument> {
  const { sampleData } = await import('../model/sample-data');
  return sampleData();
}
