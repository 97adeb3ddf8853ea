import { describe, expect, it } from 'vitest';
import { buildBackupDocument, defaultBackupDocument, type BackupDocument } from '../model/backup-document';
import { fillHousehold, STATEMENT } from '../store/household.fixture';
import { MockClient } from './mock-client';

async function exported(client: MockClient, statementCopies: boolean): Promise<BackupDocument> {
  const m = client.memory;
  const source = { doc: m.doc!, bankAccounts: m.accounts, txns: m.txns, customs: m.customs, stocks: m.stocks, goals: m.goals, events: m.events };
  const document = buildBackupDocument(source, await client.readHouseholdTrail({ statementCopies }));
  return JSON.parse(JSON.stringify(document)) as BackupDocument;
}

describe('a backup of the preview household', () => {
  it('restores every record the preview keeps, and a statement imported before is skipped whole', async () => {
    const original = new MockClient();
    await fillHousehold(original);
    const fresh = new MockClient();
    await fresh.importPrototype(await exported(original, true));

    // A batch's open-issue count is counted afresh whenever batches are listed.
    const records = ({ doc: _doc, batches, ...rest }: MockClient['memory']) => ({
      ...rest,
      batches: batches.map(({ openIssueCount: _open, ...batch }) => batch),
    });
    expect(records(fresh.memory)).toEqual(records(original.memory));
    expect(await fresh.verifyImportLog()).toEqual({
      ok: true,
      events: original.memory.log.length,
      badSeq: null,
      badAt: null,
      badBatchId: null,
    });
    const again = await fresh.stageStatement({ accountId: 'chk1', filename: 'january.csv', text: STATEMENT });
    expect([again.parsedCount, again.autoDupCount]).toEqual([3, 3]);
  });

  it('keeps to its old ways for a backup without the new keys: rules and the log stay, the history is invented', async () => {
    const client = new MockClient();
    await fillHousehold(client);
    const { recurring, log } = client.memory;
    await client.importPrototype(defaultBackupDocument());
    expect([client.memory.recurring, client.memory.log]).toEqual([recurring, log]);
    expect(client.memory.snapshots).toHaveLength(8);
  });
});
