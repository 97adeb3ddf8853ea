import { describe, expect, it } from 'vitest';
import type { openNodeSqlite } from '../db/node-sqlite';
import { parseXlsxBackup, workbookBytes } from './xlsx-io';
import { buildBackupDocument, defaultBackupDocument, type BackupDocument } from '../model/backup-document';
import { fillHousehold, loadSource, openTestStore, STATEMENT } from '../store/household.fixture';
import type { Store } from '../store/store';

type Db = ReturnType<typeof openNodeSqlite>;

const open = openTestStore;

/** The backup file as the export writes it and the import reads it back. */
async function exported(store: Store, statementCopies: boolean): Promise<BackupDocument> {
  const document = buildBackupDocument(await loadSource(store), await store.readHouseholdTrail({ statementCopies }));
  return JSON.parse(JSON.stringify(document, null, 2)) as BackupDocument;
}

// Every table of the schema, read row by row in stored order. Register entries are compared by id:
// a backup lists them account by account, which changes nothing any list shows. The plan is
// compared as the object it holds, without its save time, which is the restore's own.
async function tables(db: Db): Promise<Record<string, unknown[]>> {
  const names = (await db.select<{ name: string }>(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
  )).map((row) => row.name);
  const all: Record<string, unknown[]> = {};
  for (const name of names) {
    const order = { import_log: 'seq', net_worth_snapshot: 'snap_date', bank_transaction: 'id' }[name] ?? 'rowid';
    const rows = await db.select<Record<string, unknown>>(`SELECT * FROM ${name} ORDER BY ${order}`);
    all[name] = name === 'plan_doc' ? rows.map(({ id, json }) => ({ id, doc: JSON.parse(json as string) as unknown })) : rows;
  }
  return all;
}

describe('a backup of the whole household', () => {
  it.each([
    ['as JSON with the statement copies', true, false],
    ['as JSON without them', false, false],
    ['through the workbook', true, true],
  ])('restores every table row by row into a fresh database, %s; a matched import then rolls back alike', async (_name, statementCopies, throughWorkbook) => {
    const original = await open();
    const { matchedBatch } = await fillHousehold(original.store);
    let document = await exported(original.store, statementCopies);
    if (throughWorkbook) document = await parseXlsxBackup(await (await workbookBytes(document, [])).arrayBuffer());

    const fresh = await open();
    await fresh.store.importPrototype(defaultBackupDocument());
    await fresh.store.importPrototype(document);

    const expected = await tables(original.db);
    if (!statementCopies) expected.import_evidence = [];
    expect(await tables(fresh.db)).toEqual(expected);
    expect(expected.import_log.length).toBeGreaterThan(5);
    expect(await fresh.store.verifyImportLog()).toEqual({
      ok: true,
      events: expected.import_log.length,
      badSeq: null,
      badAt: null,
      badBatchId: null,
    });

    // The restored rows still know the entries their matches updated: rolling the import back
    // puts the rent typed by hand back as it stood (memo, edit time, uncleared) in both.
    const rentBefore = (await original.db.select("SELECT * FROM bank_transaction WHERE id = 'rent'"))[0];
    for (const { store } of [original, fresh]) expect(await store.rollbackImportBatch(matchedBatch, 'everything')).toEqual({ deleted: 1, kept: 0, restored: 1 });
    const registers = await Promise.all([original, fresh].map(async ({ db }) => (await tables(db)).bank_transaction));
    expect(registers[1]).toEqual(registers[0]);
    expect(registers[1]!.find((row) => (row as { id: string }).id === 'rent')).toEqual({
      ...(rentBefore as object),
      memo: 'April, paid late',
      cleared: 0,
      import_id: null,
      modified_at: expect.any(String),
    });
  }, 30_000);

  it('after a restore, a statement imported before is skipped whole and a due rule still posts', async () => {
    const original = await open();
    const { rentRule } = await fillHousehold(original.store);
    const fresh = await open();
    await fresh.store.importPrototype(await exported(original.store, false));

    const again = await fresh.store.stageStatement({ accountId: 'chk1', filename: 'january.csv', text: STATEMENT });
    expect([again.parsedCount, again.autoDupCount]).toEqual([3, 3]);
    expect(await fresh.store.postDueRecurring('2026-02-28')).toBe(2);
    const rent = (await fresh.store.listRecurringRules('chk1')).find((rule) => rule.id === rentRule)!;
    expect(rent.nextDate).toBe('2026-03-31');
    expect(await fresh.store.listReconciliations('chk1')).toHaveLength(1);
    // The paused rule stays paused.
    expect(await fresh.store.postDueRecurring('2026-12-31')).toBe(10);
  });

  it('restores an older backup as before: no rules, imports or import ids, the log and layouts kept, the history empty', async () => {
    const source = await open();
    await fillHousehold(source.store);
    const older = buildBackupDocument(await loadSource(source.store));
    const legacy: BackupDocument = {
      ...older,
      accounts: { ...older.accounts, roth401k: { balance: 5000, contribution: 0, employerMatch: 0, label: 'Old Roth' } },
    };
    for (const document of [older, legacy]) {
      const target = await open();
      await fillHousehold(target.store);
      const log = (await tables(target.db)).import_log;
      await target.store.importPrototype(JSON.parse(JSON.stringify(document)) as BackupDocument);
      const after = await tables(target.db);
      expect(after.import_log).toEqual(log);
      expect(after.mapping_profile).toHaveLength(1);
      for (const table of ['recurring_rule', 'reconciliation', 'import_batch', 'net_worth_snapshot']) expect(after[table]).toEqual([]);
      expect(after.bank_transaction.every((row) => (row as { import_id: unknown }).import_id === null)).toBe(true);
      expect(after.bank_transaction).toHaveLength(older.banking.transactions.chk1.length + older.banking.transactions.usd.length);
      const retirementIds = after.custom_account.map((row) => (row as { id: string }).id);
      expect(retirementIds.includes('std-roth401k')).toBe(document === legacy);
    }
  });

  it('counts what the household holds', async () => {
    const { store } = await open();
    await fillHousehold(store);
    expect(await store.countHousehold()).toEqual({ accounts: 3, entries: 8, rules: 2, imports: 4 });
  });
});
