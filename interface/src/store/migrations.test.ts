import { describe, expect, it, vi } from 'vitest';
import { openNodeSqlite } from '../db/node-sqlite';
import type { SqlConnection } from '../db/sql';
import { UserError } from '../model/user-error';
import { MIGRATIONS, NEWER_DATA_MESSAGE, readSchemaVersion, runMigrations, unknownVersionMessage } from './migrations';
import { openStore } from './store';

// [name, type, not null, default, primary key]
type Column = [string, string, 0 | 1, string | null, 0 | 1];
const TEXT_PK: Column = ['id', 'TEXT', 0, null, 1];

const EXPECTED_TABLES: Record<string, Column[]> = {
  plan_doc: [
    ['id', 'INTEGER', 0, null, 1],
    ['json', 'TEXT', 1, null, 0],
    ['updated_at', 'TEXT', 1, null, 0],
  ],
  bank_account: [
    TEXT_PK,
    ['type', 'TEXT', 1, null, 0],
    ['name', 'TEXT', 1, null, 0],
    ['opening_balance_cents', 'INTEGER', 1, '0', 0],
    ['created_at', 'TEXT', 1, null, 0],
    ['currency', 'TEXT', 1, "''", 0],
  ],
  bank_transaction: [
    TEXT_PK,
    ['account_id', 'TEXT', 1, null, 0],
    ['date', 'TEXT', 1, null, 0],
    ['descr', 'TEXT', 1, "''", 0],
    ['memo', 'TEXT', 1, "''", 0],
    ['type', 'TEXT', 1, null, 0],
    ['amount_cents', 'INTEGER', 1, null, 0],
    ['cleared', 'INTEGER', 1, '0', 0],
    ['created_at', 'TEXT', 1, null, 0],
    ['import_id', 'TEXT', 0, null, 0],
    ['modified_at', 'TEXT', 0, null, 0],
  ],
  stock_lot: [
    TEXT_PK,
    ['ticker', 'TEXT', 1, null, 0],
    ['shares', 'REAL', 1, '0', 0],
    ['buy_price', 'REAL', 1, '0', 0],
    ['current_price', 'REAL', 1, '0', 0],
    ['currency', 'TEXT', 1, "''", 0],
  ],
  goal: [
    TEXT_PK,
    ['label', 'TEXT', 1, null, 0],
    ['target_cents', 'INTEGER', 1, '0', 0],
    ['current_cents', 'INTEGER', 1, '0', 0],
    ['deadline_year', 'INTEGER', 0, null, 0],
  ],
  custom_account: [
    TEXT_PK,
    ['label', 'TEXT', 1, null, 0],
    ['kind', 'TEXT', 1, null, 0],
    ['balance', 'REAL', 1, '0', 0],
    ['contribution', 'REAL', 1, '0', 0],
    ['employer_match', 'REAL', 1, '0', 0],
    ['currency', 'TEXT', 1, "''", 0],
  ],
  one_time_event: [
    TEXT_PK,
    ['year', 'INTEGER', 1, null, 0],
    ['amount', 'REAL', 1, null, 0],
    ['kind', 'TEXT', 1, null, 0],
    ['label', 'TEXT', 1, "''", 0],
  ],
  import_batch: [
    TEXT_PK,
    ['account_id', 'TEXT', 1, null, 0],
    ['filename', 'TEXT', 1, null, 0],
    ['file_sha256', 'TEXT', 1, null, 0],
    ['file_bytes', 'INTEGER', 1, null, 0],
    ['format', 'TEXT', 1, null, 0],
    ['source_label', 'TEXT', 1, "''", 0],
    ['status', 'TEXT', 1, null, 0],
    ['parsed_count', 'INTEGER', 1, null, 0],
    ['parsed_sum_cents', 'INTEGER', 1, null, 0],
    ['committed_count', 'INTEGER', 0, null, 0],
    ['skipped_dup_count', 'INTEGER', 0, null, 0],
    ['excluded_count', 'INTEGER', 0, null, 0],
    ['created_at', 'TEXT', 1, null, 0],
    ['committed_at', 'TEXT', 0, null, 0],
  ],
  staged_transaction: [
    TEXT_PK,
    ['batch_id', 'TEXT', 1, null, 0],
    ['source_row', 'INTEGER', 0, null, 0],
    ['raw_row_sha256', 'TEXT', 0, null, 0],
    ['date', 'TEXT', 1, null, 0],
    ['descr', 'TEXT', 1, "''", 0],
    ['memo', 'TEXT', 1, "''", 0],
    ['type', 'TEXT', 1, null, 0],
    ['amount_cents', 'INTEGER', 1, null, 0],
    ['import_id', 'TEXT', 1, null, 0],
    ['disposition', 'TEXT', 1, "'include'", 0],
    ['committed_txn_id', 'TEXT', 0, null, 0],
    ['match_txn_id', 'TEXT', 0, null, 0],
    ['match_reason', 'TEXT', 0, null, 0],
    ['match_accepted', 'INTEGER', 1, '0', 0],
    ['match_prior', 'TEXT', 0, null, 0],
  ],
  import_issue: [
    TEXT_PK,
    ['batch_id', 'TEXT', 1, null, 0],
    ['staged_id', 'TEXT', 0, null, 0],
    ['issue_type', 'TEXT', 1, null, 0],
    ['severity', 'TEXT', 1, null, 0],
    ['detail', 'TEXT', 1, "''", 0],
    ['match_txn_id', 'TEXT', 0, null, 0],
    ['match_score', 'INTEGER', 0, null, 0],
    ['match_confidence', 'TEXT', 0, null, 0],
    ['resolution', 'TEXT', 1, "'open'", 0],
    ['resolved_at', 'TEXT', 0, null, 0],
  ],
  import_evidence: [
    ['batch_id', 'TEXT', 0, null, 1],
    ['filename', 'TEXT', 1, null, 0],
    ['content_b64', 'TEXT', 1, null, 0],
    ['created_at', 'TEXT', 1, null, 0],
  ],
  import_log: [
    ['seq', 'INTEGER', 0, null, 1],
    ['at', 'TEXT', 1, null, 0],
    ['event', 'TEXT', 1, null, 0],
    ['batch_id', 'TEXT', 0, null, 0],
    ['detail', 'TEXT', 1, null, 0],
    ['prev_hash', 'TEXT', 1, null, 0],
    ['this_hash', 'TEXT', 1, null, 0],
  ],
  mapping_profile: [
    TEXT_PK,
    ['header_sig', 'TEXT', 1, null, 0],
    ['name', 'TEXT', 1, null, 0],
    ['config', 'TEXT', 1, null, 0],
    ['created_at', 'TEXT', 1, null, 0],
  ],
  reconciliation: [
    TEXT_PK,
    ['account_id', 'TEXT', 1, null, 0],
    ['statement_date', 'TEXT', 1, null, 0],
    ['statement_balance_cents', 'INTEGER', 1, null, 0],
    ['reconciled_at', 'TEXT', 1, null, 0],
  ],
  net_worth_snapshot: [
    ['snap_date', 'TEXT', 0, null, 1],
    ['net_worth_cents', 'INTEGER', 1, null, 0],
    ['created_at', 'TEXT', 1, null, 0],
  ],
  recurring_rule: [
    TEXT_PK,
    ['account_id', 'TEXT', 1, null, 0],
    ['descr', 'TEXT', 1, null, 0],
    ['memo', 'TEXT', 1, "''", 0],
    ['type', 'TEXT', 1, null, 0],
    ['amount_cents', 'INTEGER', 1, null, 0],
    ['frequency', 'TEXT', 1, null, 0],
    ['anchor_day', 'INTEGER', 1, '1', 0],
    ['next_date', 'TEXT', 1, null, 0],
    ['active', 'INTEGER', 1, '1', 0],
    ['created_at', 'TEXT', 1, null, 0],
  ],
};

// "child.column -> parent.column" for every foreign key; all of them cascade on delete.
const EXPECTED_CASCADES = [
  'bank_transaction.account_id -> bank_account.id',
  'import_batch.account_id -> bank_account.id',
  'import_evidence.batch_id -> import_batch.id',
  'import_issue.batch_id -> import_batch.id',
  'import_issue.staged_id -> staged_transaction.id',
  'reconciliation.account_id -> bank_account.id',
  'recurring_rule.account_id -> bank_account.id',
  'staged_transaction.batch_id -> import_batch.id',
];

// [table, unique, columns, partial condition]
const EXPECTED_INDEXES: Record<string, [string, 0 | 1, string[], string | null]> = {
  idx_txn_account_date: ['bank_transaction', 0, ['account_id', 'date'], null],
  idx_txn_import: ['bank_transaction', 1, ['account_id', 'import_id'], 'import_id IS NOT NULL'],
  idx_staged_batch: ['staged_transaction', 0, ['batch_id'], null],
  idx_issue_batch: ['import_issue', 0, ['batch_id'], null],
  idx_recon_account: ['reconciliation', 0, ['account_id', 'statement_date'], null],
  idx_recurring_account: ['recurring_rule', 0, ['account_id'], null],
};

interface SchemaReadBack {
  tables: Record<string, Column[]>;
  cascades: string[];
  indexes: Record<string, [string, 0 | 1, string[], string | null]>;
}

async function readSchema(db: SqlConnection): Promise<SchemaReadBack> {
  const tables: Record<string, Column[]> = {};
  const cascades: string[] = [];
  const names = await db.select<{ name: string }>(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name",
  );
  for (const { name } of names) {
    const columns = await db.select<{ name: string; type: string; notnull: 0 | 1; dflt_value: string | null; pk: 0 | 1 }>(
      'SELECT name, type, "notnull", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid',
      [name],
    );
    tables[name] = columns.map((c) => [c.name, c.type, c.notnull, c.dflt_value, c.pk]);
    const keys = await db.select<{ from: string; table: string; to: string; on_delete: string }>(
      'SELECT "from", "table", "to", on_delete FROM pragma_foreign_key_list(?)',
      [name],
    );
    for (const key of keys) {
      expect(key.on_delete).toBe('CASCADE');
      cascades.push(`${name}.${key.from} -> ${key.table}.${key.to}`);
    }
  }
  const indexes: SchemaReadBack['indexes'] = {};
  const named = await db.select<{ name: string; tbl_name: string; sql: string }>(
    "SELECT name, tbl_name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name",
  );
  for (const index of named) {
    const [info] = await db.select<{ unique: 0 | 1; partial: 0 | 1 }>(
      'SELECT "unique", partial FROM pragma_index_list(?) WHERE name = ?',
      [index.tbl_name, index.name],
    );
    const columns = await db.select<{ name: string }>('SELECT name FROM pragma_index_info(?) ORDER BY seqno', [index.name]);
    const where = /\bWHERE\s+(.*)$/is.exec(index.sql)?.[1].replace(/\s+/g, ' ').trim() ?? null;
    indexes[index.name] = [index.tbl_name, info.unique, columns.map((c) => c.name), info.partial ? where : null];
  }
  return { tables, cascades: cascades.sort(), indexes };
}

async function migratedTo(version: number) {
  const db = openNodeSqlite();
  await runMigrations(db, MIGRATIONS.slice(0, version));
  return db;
}

const LEGACY_PLAN = {
  currency: 'USD',
  profile: { name: 'Ada' },
  accounts: {
    pension: { monthlyBenefit: 900, startAge: 65, colaPct: 2, label: 'Teachers' },
    roth401k: { balance: 5000, contribution: 0, label: 'Work Roth' },
    rothIRA: { balance: 0, contribution: 0, employerMatch: 0, label: 'Empty' },
    plan457: { contribution: 1200 },
  },
};

async function storePlan(db: SqlConnection, doc: unknown) {
  await db.execute("INSERT INTO plan_doc (id, json, updated_at) VALUES (1, ?, '2020-01-01T00:00:00.000Z')", [
    JSON.stringify(doc),
  ]);
}

describe('the schema', () => {
  it('a fresh database reaches version 9 with exactly the documented tables, keys and indexes', async () => {
    const db = await migratedTo(MIGRATIONS.length);
    expect(await readSchemaVersion(db)).toBe(9);
    expect(MIGRATIONS.map((m) => m.version)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9]);
    const schema = await readSchema(db);
    expect(Object.keys(schema.tables)).toHaveLength(16);
    expect(schema.tables).toEqual(EXPECTED_TABLES);
    expect(schema.cascades).toEqual(EXPECTED_CASCADES);
    expect(schema.indexes).toEqual(EXPECTED_INDEXES);
    const [unique] = await db.select<{ n: number }>(
      "SELECT count(*) AS n FROM pragma_index_list('mapping_profile') WHERE \"unique\" = 1 AND origin = 'u'",
    );
    expect(unique.n).toBe(1);
  });

  it.each([0, 1, 2, 3, 4, 5, 6, 7, 8])('a database at version %i migrates to the same schema', async (version) => {
    const db = await migratedTo(version);
    expect(await readSchemaVersion(db)).toBe(version);
    await runMigrations(db);
    expect(await readSchemaVersion(db)).toBe(9);
    expect(await readSchema(db)).toEqual({
      tables: EXPECTED_TABLES,
      cascades: EXPECTED_CASCADES,
      indexes: EXPECTED_INDEXES,
    });
  });

  it('refuses rows that break its checks', async () => {
    const db = await migratedTo(8);
    const now = '2024-01-01T00:00:00.000Z';
    await db.execute("INSERT INTO bank_account (id, type, name, created_at) VALUES ('a', 'Checking', 'C', ?)", [now]);
    await db.execute("INSERT INTO bank_account (id, type, name, created_at) VALUES ('b', 'Checking', 'D', ?)", [now]);
    const entry = (id: string, account: string, type: string, cents: number, importId: string | null) =>
      db.execute(
        'INSERT INTO bank_transaction (id, account_id, date, type, amount_cents, created_at, import_id) VALUES (?, ?, ?, ?, ?, ?, ?)',
        [id, account, '2024-01-01', type, cents, now, importId],
      );
    await entry('t1', 'a', 'debit', 1, 'X');
    await expect(entry('t2', 'a', 'credit', 1, 'X')).rejects.toThrow(/UNIQUE/);
    await entry('t3', 'b', 'credit', 1, 'X');
    await entry('t4', 'a', 'credit', 1, null);
    await entry('t5', 'a', 'credit', 1, null);
    await expect(entry('t6', 'a', 'debit', -1, null)).rejects.toThrow(/CHECK/);
    await expect(entry('t7', 'a', 'transfer', 1, null)).rejects.toThrow(/CHECK/);
    await expect(entry('t8', 'nowhere', 'debit', 1, null)).rejects.toThrow(/FOREIGN KEY/);
    await expect(
      db.execute("INSERT INTO custom_account (id, label, kind) VALUES ('c', 'C', 'hsa')"),
    ).rejects.toThrow(/CHECK/);
    await expect(
      db.execute("INSERT INTO one_time_event (id, year, amount, kind) VALUES ('e', 2030, 1, 'gift')"),
    ).rejects.toThrow(/CHECK/);
    await expect(
      db.execute("INSERT INTO plan_doc (id, json, updated_at) VALUES (2, '{}', ?)", [now]),
    ).rejects.toThrow(/CHECK/);
  });
});

describe('the retirement slot data step', () => {
  it('moves slots with figures into std- accounts and drops every slot from the plan', async () => {
    const db = await migratedTo(2);
    await storePlan(db, LEGACY_PLAN);
    await runMigrations(db);
    const rows = await db.select('SELECT * FROM custom_account ORDER BY rowid');
    expect(rows).toEqual([
      { id: 'std-plan457', label: 'plan457', kind: 'traditional', balance: 0, contribution: 1200, employer_match: 0, currency: '' },
      { id: 'std-roth401k', label: 'Work Roth', kind: 'roth', balance: 5000, contribution: 0, employer_match: 0, currency: '' },
    ]);
    const [plan] = await db.select<{ json: string; updated_at: string }>('SELECT json, updated_at FROM plan_doc');
    expect(JSON.parse(plan.json)).toEqual({ ...LEGACY_PLAN, accounts: { pension: LEGACY_PLAN.accounts.pension } });
    expect(plan.updated_at).toBe('2020-01-01T00:00:00.000Z');
  });

  it.each([
    ['no plan document', null],
    ['a plan without accounts', { currency: 'USD' }],
  ])('inserts nothing for %s', async (_, doc) => {
    const db = await migratedTo(2);
    if (doc) await storePlan(db, doc);
    await runMigrations(db);
    expect(await db.select('SELECT id FROM custom_account')).toEqual([]);
    expect(await readSchemaVersion(db)).toBe(9);
  });

  it('stops at version 2 when a std- account already exists', async () => {
    const db = await migratedTo(2);
    await storePlan(db, LEGACY_PLAN);
    await db.execute("INSERT INTO custom_account (id, label, kind) VALUES ('std-roth401k', 'Old', 'roth')");
    await expect(runMigrations(db)).rejects.toThrow(/UNIQUE/);
    expect(await readSchemaVersion(db)).toBe(2);
    expect(await db.select('SELECT id FROM custom_account')).toEqual([{ id: 'std-roth401k' }]);
    expect(JSON.parse((await db.select<{ json: string }>('SELECT json FROM plan_doc'))[0].json)).toEqual(LEGACY_PLAN);
  });
});

describe('runMigrations', () => {
  it('leaves version 4 and no currency columns when migration 5 fails half-way', async () => {
    const db = await migratedTo(4);
    // The third statement of migration 5 collides with this column; the first two must vanish too.
    await db.execute("ALTER TABLE stock_lot ADD COLUMN currency TEXT NOT NULL DEFAULT ''");
    await expect(runMigrations(db)).rejects.toThrow(/duplicate column/);
    expect(await readSchemaVersion(db)).toBe(4);
    for (const table of ['bank_account', 'custom_account']) {
      const columns = await db.select<{ name: string }>('SELECT name FROM pragma_table_info(?)', [table]);
      expect(columns.map((c) => c.name)).not.toContain('currency');
    }
    expect(await db.select("SELECT name FROM sqlite_master WHERE name = 'reconciliation'")).toEqual([]);
  });

  it('reports the failing statement even when the ROLLBACK fails too', async () => {
    const inner = await migratedTo(7);
    const db: SqlConnection = {
      execute: (sql, values) =>
        sql === 'ROLLBACK' ? Promise.reject(new Error('cannot rollback')) : inner.execute(sql, values),
      executeRows: (sql, shared, rows) => inner.executeRows(sql, shared, rows),
      select: (sql, values) => inner.select(sql, values),
    };
    await inner.execute('CREATE TABLE recurring_rule (id TEXT)');
    await expect(runMigrations(db)).rejects.toThrow(/already exists/);
  });

  const UNKNOWN_5 =
    'This data file records schema version \u22125, which no version of Tallowmere writes, so it was not opened. Restore a backup of your data.';
  it.each([
    ['from a newer program with no tables', async () => openNodeSqlite(), 99, NEWER_DATA_MESSAGE],
    ['from a newer program with the full schema', async () => migratedTo(8), 99, NEWER_DATA_MESSAGE],
    ['at version −5 with no tables', async () => openNodeSqlite(), -5, UNKNOWN_5],
    ['at version −5 with the full schema', async () => migratedTo(8), -5, UNKNOWN_5],
    ['at the lowest version SQLite stores', async () => openNodeSqlite(), -2147483648, unknownVersionMessage(-2147483648)],
  ])('refuses a database %s before writing anything', async (_, made, version, message) => {
    const db = await made();
    await db.execute(`PRAGMA user_version = ${version}`);
    const before = db.raw.serialize();
    const statements = vi.spyOn(db.raw, 'prepare');
    await expect(runMigrations(db)).rejects.toThrow(new UserError(message));
    await expect(openStore(db)).rejects.toThrow(new UserError(message));
    // Only the version was read: no BEGIN, no statement of any migration.
    expect(statements.mock.calls.map(([sql]) => sql)).toEqual(['PRAGMA user_version', 'PRAGMA user_version']);
    expect(db.raw.serialize().equals(before)).toBe(true);
  });

  it('does nothing on a second run', async () => {
    const db = await migratedTo(9);
    await runMigrations(db);
    expect(await readSchemaVersion(db)).toBe(9);
  });
});
