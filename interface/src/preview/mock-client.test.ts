import { describe, expect, it } from 'vitest';
import { defaultBackupDocument } from '../model/backup-document';
import { MockClient } from './mock-client';

const STATEMENT = ['Date,Description,Amount', '07/20/2026,Coffee,-4.50', '07/21/2026,Refund,20.00'].join('\n');

async function stagedAndCommitted(client: MockClient, accountId = 'chk1') {
  const { batchId } = await client.stageStatement({ accountId, filename: 'july.csv', text: STATEMENT });
  await client.commitImportBatch(batchId);
  return batchId;
}

describe('MockClient', () => {
  it('starts on the sample household with invented history', async () => {
    const client = new MockClient();
    expect((await client.listBankAccounts()).map((a) => a.name)).toEqual([
      'Primary Checking',
      'High-Yield Savings',
      'Barclays Savings',
    ]);
    const balances = await client.accountBalances();
    // The uncleared t2 and t7 of Primary Checking.
    expect(balances[0]!.balanceCents).toBe(634573);
    expect(balances[0]!.clearedBalanceCents - balances[0]!.balanceCents).toBe(189000);
    expect((await client.listNetWorthSnapshots()).map((s) => s.netWorthCents / 100)).toEqual([
      373500, 376200, 378900, 386100, 388800, 391500, 398700, 401400,
    ]);
  });

  // The statement-import rules both backends share are tested as one table in import-backends.test.ts.

  it('detects an edited entry of its import log', async () => {
    const client = new MockClient();
    await stagedAndCommitted(client);
    expect(await client.verifyImportLog()).toEqual(expect.objectContaining({ ok: true, events: 2, badSeq: null }));
    client.memory.log[1]!.detail = '{}';
    const { at, batchId } = client.memory.log[1]!;
    expect(await client.verifyImportLog()).toEqual({ ok: false, events: 2, badSeq: 2, badAt: at, badBatchId: batchId });
  });

  it('deletes an account together with its rules, reconciliations and import batches', async () => {
    const client = new MockClient();
    await stagedAndCommitted(client);
    await client.addReconciliation({ accountId: 'chk1', statementDate: '2026-07-31', statementBalanceCents: 1 });
    const rule = {
      accountId: 'chk1',
      descr: 'Rent',
      memo: '',
      type: 'debit' as const,
      amountCents: 100,
      frequency: 'monthly' as const,
      anchorDay: 1,
      nextDate: '2026-01-01',
      active: true,
    };
    await client.upsertRecurringRule(rule);
    await client.deleteBankAccount('chk1');
    expect(await client.listImportBatches('chk1')).toEqual([]);
    expect(await client.listRecurringRules('chk1')).toEqual([]);
    expect(await client.listReconciliations('chk1')).toEqual([]);
    expect(await client.postDueRecurring('2026-12-31')).toBe(0);
    expect(client.memory.issues).toEqual([]);
  });

  it('keeps rules, batches and the log across an import, posting only into accounts that exist', async () => {
    const client = new MockClient();
    await stagedAndCommitted(client, 'gbp1');
    await client.upsertRecurringRule({
      accountId: 'gbp1',
      descr: 'Fee',
      memo: '',
      type: 'debit',
      amountCents: 100,
      frequency: 'monthly',
      anchorDay: 1,
      nextDate: '2026-01-01',
      active: true,
    });
    await client.importPrototype(defaultBackupDocument());
    expect(await client.listImportBatches('gbp1')).toHaveLength(1);
    expect(client.memory.log.map((e) => e.event)).toEqual(['parse', 'commit']);
    expect(await client.postDueRecurring('2026-12-31')).toBe(0);
    expect(Object.keys(client.memory.txns)).toEqual(['chk1', 'sav1']);
  });

  it('refuses, unchanged, a document without pension settings or with a repeated entry id', async () => {
    const client = new MockClient();
    const broken = { ...defaultBackupDocument(), accounts: {} } as unknown as Parameters<MockClient['importPrototype']>[0];
    await expect(client.importPrototype(broken)).rejects.toThrow('accounts.pension');
    const repeated = defaultBackupDocument();
    const entry = { id: 'x', date: '2026-01-01', type: 'credit' as const, amount: 1 };
    repeated.banking.transactions = { chk1: [entry], sav1: [entry] };
    await expect(client.importPrototype(repeated)).rejects.toThrow('UNIQUE constraint failed: bank_transaction.id');
    expect(await client.listBankAccounts()).toHaveLength(3);
    expect((await client.getPlanDoc())!.profile.name).toBe('Marla');
  });
});
