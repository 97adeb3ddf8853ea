// A household with a record of every kind, made through the data client's own methods, so the
// Store and the preview store can each be filled alike: planning records, two bank accounts,
// typed, imported, edited and reconciled entries, a committed, a rolled-back and a staged
// statement import with issues, a committed import whose rows were matched to entries typed by
// hand (one match kept, one refused), recurring rules (one paused), the net-worth history and a
// remembered layout.
import { openNodeSqlite } from '../db/node-sqlite';
import { defaultBackupDocument, type BackupSource } from '../model/backup-document';
import type { ColumnMapping } from '../statements/column-mapping';
import type { DataClient } from './data-client';
import { openStore } from './store';

/** A Store over a fresh in-memory database, and the connection under it. */
export async function openTestStore() {
  const db = openNodeSqlite();
  return { db, store: await openStore(db) };
}

/** What the loaded snapshot holds, read as the application reads it. */
export async function loadSource(client: DataClient): Promise<BackupSource> {
  const doc = await client.getPlanDoc();
  if (!doc) throw new Error('no plan document');
  const bankAccounts = await client.listBankAccounts();
  const txns: BackupSource['txns'] = {};
  for (const account of bankAccounts) txns[account.id] = await client.listTransactions(account.id);
  return {
    doc,
    bankAccounts,
    txns,
    customs: await client.listCustomAccounts(),
    stocks: await client.listStocks(),
    goals: await client.listGoals(),
    events: await client.listEvents(),
  };
}

export const STATEMENT = ['Date,Description,Amount', '2026-01-01,Coffee,-3.50', '2026-01-02,Pay,1000.00', '2026-01-03,Rent,-700.00', 'someday,Broken,1.00'].join('\n');
const OTHER_STATEMENT = ['Date,Description,Amount', '2026-02-01,Café,-4.20', '2026-02-02,Refund,12.00'].join('\n');
const STAGED_STATEMENT = ['Date,Description,Amount', '2026-03-01,Books,-30.00', 'never,Odd,2.00'].join('\n');
/** Rent and a pharmacy bill typed by hand arrive in the April statement: one match kept, one refused. */
const MATCHED_STATEMENT = ['Date,Description,Amount', '2026-04-02,RENT OAK ST,-1200.00', '2026-04-06,PHARMACY 22,-18.40'].join('\n');

const MAPPING: ColumnMapping = {
  delimiter: ';',
  headerLine: null,
  firstDataLine: 1,
  roles: ['date', 'description', 'amount'],
  dateOrder: 'dmy',
  decimalMark: ',',
};

/** Fills the client with the household; resolves with the ids a test refers to. */
export async function fillHousehold(client: DataClient) {
  await client.importPrototype(defaultBackupDocument());
  const doc = await client.getPlanDoc();
  await client.savePlanDoc({ ...doc!, currency: 'CAD', rates: { USD: 1.35 } });
  await client.upsertCustomAccount({ id: 'rrsp', label: 'RRSP', kind: 'traditional', balance: 1234.56, contribution: 100, employerMatch: 4, currency: 'USD' });
  await client.upsertStock({ id: 'lot', ticker: 'XIC', shares: 10.5, buyPrice: 30.25, currentPrice: 31, currency: 'USD' });
  await client.upsertGoal({ id: 'g1', label: 'Roof', targetCents: 1_000_001, currentCents: 5, deadlineYear: 2031 });
  await client.upsertEvent({ id: 'ev', year: 2035, amount: 20_000, kind: 'outflow', label: 'Wedding' });
  await client.createBankAccount({ id: 'usd', type: 'Credit Card', name: 'Card', openingBalanceCents: -4_599, currency: 'USD' });
  await client.addTransaction({ id: 't1', accountId: 'chk1', date: '2025-12-20', descr: 'Gift', memo: 'Aunt', type: 'credit', amountCents: 5_000, cleared: false });
  await client.addTransaction({ id: 't2', accountId: 'usd', date: '2026-01-20', descr: 'Book', memo: '', type: 'debit', amountCents: 1_999, cleared: true });

  const committed = await client.stageStatement({ accountId: 'chk1', filename: 'january.csv', text: STATEMENT });
  const [broken] = await client.listImportIssues(committed.batchId);
  await client.resolveImportIssue(broken!.id, 'exclude');
  await client.commitImportBatch(committed.batchId);
  const imported = (await client.listTransactions('chk1')).find((t) => t.descr === 'Pay')!;
  await client.updateTransaction(imported.id, { cleared: false, memo: 'checked by hand' });

  const undone = await client.stageStatement({ accountId: 'usd', filename: 'card.csv', text: OTHER_STATEMENT });
  await client.commitImportBatch(undone.batchId);
  await client.rollbackImportBatch(undone.batchId, 'everything');
  const waiting = await client.stageStatement({ accountId: 'chk1', filename: 'march.csv', text: STAGED_STATEMENT });

  await client.addTransaction({ id: 'rent', accountId: 'chk1', date: '2026-04-01', descr: 'Rent — Oak St', memo: 'April', type: 'debit', amountCents: 120_000, cleared: false });
  await client.updateTransaction('rent', { memo: 'April, paid late' });
  await client.addTransaction({ id: 'pharmacy', accountId: 'chk1', date: '2026-04-05', descr: 'Pharmacy', memo: '', type: 'debit', amountCents: 1_840, cleared: false });
  const matching = await client.stageStatement({ accountId: 'chk1', filename: 'april.csv', text: MATCHED_STATEMENT });
  const { rows } = await client.listStagedRows(matching.batchId, 0, 10);
  const pharmacyRow = rows.find((row) => row.match?.txnId === 'pharmacy')!;
  await client.decideStagedRow(matching.batchId, pharmacyRow.id, 'refuse-match');
  await client.commitImportBatch(matching.batchId, { memoFromStatement: true });

  await client.addReconciliation({ accountId: 'chk1', statementDate: '2026-01-31', statementBalanceCents: 129_650 });
  const rent = await client.upsertRecurringRule({
    accountId: 'chk1', descr: 'Rent', memo: 'flat', type: 'debit', amountCents: 70_000, frequency: 'monthly',
    anchorDay: 31, nextDate: '2026-01-31', active: true,
  });
  await client.upsertRecurringRule({
    accountId: 'usd', descr: 'Gym', memo: '', type: 'debit', amountCents: 2_500, frequency: 'weekly',
    anchorDay: 0, nextDate: '2026-02-06', active: false,
  });
  await client.recordNetWorthSnapshot('2025-12-01', 1_000_050);
  await client.recordNetWorthSnapshot('2026-01-01', -2_500);
  await client.saveMappingProfile({ headerSig: 'rows semicolon 3 date,text,number', name: 'Sparkasse', config: MAPPING });
  return {
    committedBatch: committed.batchId,
    rolledBackBatch: undone.batchId,
    stagedBatch: waiting.batchId,
    matchedBatch: matching.batchId,
    rentRule: rent,
  };
}
