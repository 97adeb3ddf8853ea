// The ordered schema history. Versions are never renumbered or edited once shipped: a database
// records the last version applied in `user_version`, and only later entries run on it.
import type { SqlConnection } from '../db/sql';
import { quotedFigure } from '../model/figure-limits';
import { UserError } from '../model/user-error';
import { moveRetirementSlotsToAccounts } from './migrate-retirement-slots';

export interface Migration {
  version: number;
  description: string;
  statements: readonly string[];
  /** Runs after the statements, on the same connection and inside the same transaction. */
  dataStep?: (db: SqlConnection) => Promise<void>;
}

export const MIGRATIONS: readonly Migration[] = [
  {
    version: 1,
    description: 'initial schema',
    statements: [
      `CREATE TABLE plan_doc (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        json TEXT NOT NULL,
        updated_at TEXT NOT NULL
      )`,
      `CREATE TABLE bank_account (
        id TEXT PRIMARY KEY,
        type TEXT NOT NULL,
        name TEXT NOT NULL,
        opening_balance_cents INTEGER NOT NULL DEFAULT 0,
        created_at TEXT NOT NULL
      )`,
      `CREATE TABLE bank_transaction (
        id TEXT PRIMARY KEY,
        account_id TEXT NOT NULL REFERENCES bank_account(id) ON DELETE CASCADE,
        date TEXT NOT NULL,
        descr TEXT NOT NULL DEFAULT '',
        memo TEXT NOT NULL DEFAULT '',
        type TEXT NOT NULL CHECK (type IN ('debit', 'credit')),
        amount_cents INTEGER NOT NULL CHECK (amount_cents >= 0),
        cleared INTEGER NOT NULL DEFAULT 0,
        created_at TEXT NOT NULL
      )`,
      'CREATE INDEX idx_txn_account_date ON bank_transaction (account_id, date)',
      `CREATE TABLE stock_lot (
        id TEXT PRIMARY KEY,
        ticker TEXT NOT NULL,
        shares REAL NOT NULL DEFAULT 0,
        buy_price REAL NOT NULL DEFAULT 0,
        current_price REAL NOT NULL DEFAULT 0
      )`,
      `CREATE TABLE goal (
        id TEXT PRIMARY KEY,
        label TEXT NOT NULL,
        target_cents INTEGER NOT NULL DEFAULT 0,
        current_cents INTEGER NOT NULL DEFAULT 0,
        deadline_year INTEGER
      )`,
      `CREATE TABLE custom_account (
        id TEXT PRIMARY KEY,
        label TEXT NOT NULL,
        kind TEXT NOT NULL CHECK (kind IN ('traditional', 'roth', 'taxable')),
        balance REAL NOT NULL DEFAULT 0,
        contribution REAL NOT NULL DEFAULT 0
      )`,
      `CREATE TABLE one_time_event (
        id TEXT PRIMARY KEY,
        year INTEGER NOT NULL,
        amount REAL NOT NULL,
        kind TEXT NOT NULL CHECK (kind IN ('inflow', 'outflow')),
        label TEXT NOT NULL DEFAULT ''
      )`,
    ],
  },
  {
    version: 2,
    description: 'statement import: dedup id on bank_transaction',
    statements: [
      'ALTER TABLE bank_transaction ADD COLUMN import_id TEXT',
      `CREATE UNIQUE INDEX idx_txn_import ON bank_transaction (account_id, import_id)
        WHERE import_id IS NOT NULL`,
    ],
  },
  {
    version: 3,
    description: 'unify retirement accounts: fixed plan-doc slots become custom_account rows',
    statements: ['ALTER TABLE custom_account ADD COLUMN employer_match REAL NOT NULL DEFAULT 0'],
    dataStep: moveRetirementSlotsToAccounts,
  },
  {
    version: 4,
    description: 'import connector: staged batches, issues, evidence, hash-chained log',
    statements: [
      'ALTER TABLE bank_transaction ADD COLUMN modified_at TEXT',
      `CREATE TABLE import_batch (
        id TEXT PRIMARY KEY,
        account_id TEXT NOT NULL REFERENCES bank_account(id) ON DELETE CASCADE,
        filename TEXT NOT NULL,
        file_sha256 TEXT NOT NULL,
        file_bytes INTEGER NOT NULL,
        format TEXT NOT NULL,
        source_label TEXT NOT NULL DEFAULT '',
        status TEXT NOT NULL CHECK (status IN ('staged', 'committed', 'discarded', 'rolled_back')),
        parsed_count INTEGER NOT NULL,
        parsed_sum_cents INTEGER NOT NULL,
        committed_count INTEGER,
        skipped_dup_count INTEGER,
        excluded_count INTEGER,
        created_at TEXT NOT NULL,
        committed_at TEXT
      )`,
      `CREATE TABLE staged_transaction (
        id TEXT PRIMARY KEY,
        batch_id TEXT NOT NULL REFERENCES import_batch(id) ON DELETE CASCADE,
        source_row INTEGER,
        raw_row_sha256 TEXT,
        date TEXT NOT NULL,
        descr TEXT NOT NULL DEFAULT '',
        memo TEXT NOT NULL DEFAULT '',
        type TEXT NOT NULL CHECK (type IN ('debit', 'credit')),
        amount_cents INTEGER NOT NULL CHECK (amount_cents >= 0),
        import_id TEXT NOT NULL,
        disposition TEXT NOT NULL DEFAULT 'include' CHECK (disposition IN ('include', 'exclude', 'auto_dup')),
        committed_txn_id TEXT
      )`,
      'CREATE INDEX idx_staged_batch ON staged_transaction (batch_id)',
      `CREATE TABLE import_issue (
        id TEXT PRIMARY KEY,
        batch_id TEXT NOT NULL REFERENCES import_batch(id) ON DELETE CASCADE,
        staged_id TEXT REFERENCES staged_transaction(id) ON DELETE CASCADE,
        issue_type TEXT NOT NULL,
        severity TEXT NOT NULL CHECK (severity IN ('blocker', 'warning')),
        detail TEXT NOT NULL DEFAULT '',
        match_txn_id TEXT,
        match_score INTEGER,
        match_confidence TEXT,
        resolution TEXT NOT NULL DEFAULT 'open' CHECK (resolution IN ('open', 'keep', 'exclude')),
        resolved_at TEXT
      )`,
      'CREATE INDEX idx_issue_batch ON import_issue (batch_id)',
      `CREATE TABLE import_evidence (
        batch_id TEXT PRIMARY KEY REFERENCES import_batch(id) ON DELETE CASCADE,
        filename TEXT NOT NULL,
        content_b64 TEXT NOT NULL,
        created_at TEXT NOT NULL
      )`,
      // AUTOINCREMENT so a sequence number is never reused after the newest rows go.
      `CREATE TABLE import_log (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        at TEXT NOT NULL,
        event TEXT NOT NULL,
        batch_id TEXT,
        detail TEXT NOT NULL,
        prev_hash TEXT NOT NULL,
        this_hash TEXT NOT NULL
      )`,
      `CREATE TABLE mapping_profile (
        id TEXT PRIMARY KEY,
        header_sig TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        config TEXT NOT NULL,
        created_at TEXT NOT NULL
      )`,
    ],
  },
  {
    version: 5,
    description: 'multi-currency: native currency tag on accounts and stock lots',
    statements: [
      "ALTER TABLE bank_account ADD COLUMN currency TEXT NOT NULL DEFAULT ''",
      "ALTER TABLE custom_account ADD COLUMN currency TEXT NOT NULL DEFAULT ''",
      "ALTER TABLE stock_lot ADD COLUMN currency TEXT NOT NULL DEFAULT ''",
    ],
  },
  {
    version: 6,
    description: 'monthly reconciliation records',
    statements: [
      `CREATE TABLE reconciliation (
        id TEXT PRIMARY KEY,
        account_id TEXT NOT NULL REFERENCES bank_account(id) ON DELETE CASCADE,
        statement_date TEXT NOT NULL,
        statement_balance_cents INTEGER NOT NULL,
        reconciled_at TEXT NOT NULL
      )`,
      'CREATE INDEX idx_recon_account ON reconciliation (account_id, statement_date)',
    ],
  },
  {
    version: 7,
    description: 'net worth history: one snapshot per day, captured at launch',
    statements: [
      `CREATE TABLE net_worth_snapshot (
        snap_date TEXT PRIMARY KEY,
        net_worth_cents INTEGER NOT NULL,
        created_at TEXT NOT NULL
      )`,
    ],
  },
  {
    version: 8,
    description: 'recurring transactions: scheduled register entries',
    statements: [
      `CREATE TABLE recurring_rule (
        id TEXT PRIMARY KEY,
        account_id TEXT NOT NULL REFERENCES bank_account(id) ON DELETE CASCADE,
        descr TEXT NOT NULL,
        memo TEXT NOT NULL DEFAULT '',
        type TEXT NOT NULL CHECK (type IN ('debit', 'credit')),
        amount_cents INTEGER NOT NULL CHECK (amount_cents >= 0),
        frequency TEXT NOT NULL CHECK (frequency IN ('weekly', 'biweekly', 'monthly', 'yearly')),
        anchor_day INTEGER NOT NULL DEFAULT 1,
        next_date TEXT NOT NULL,
        active INTEGER NOT NULL DEFAULT 1,
        created_at TEXT NOT NULL
      )`,
      'CREATE INDEX idx_recurring_account ON recurring_rule (account_id)',
    ],
  },
  {
    version: 9,
    description: 'import review: a staged row offered as the statement side of an entry already in the register',
    statements: [
      // The entry offered, why, and whether the user took it; the entry as it stood before the
      // commit (JSON), so a rollback puts it back exactly.
      'ALTER TABLE staged_transaction ADD COLUMN match_txn_id TEXT',
      'ALTER TABLE staged_transaction ADD COLUMN match_reason TEXT',
      'ALTER TABLE staged_transaction ADD COLUMN match_accepted INTEGER NOT NULL DEFAULT 0',
      'ALTER TABLE staged_transaction ADD COLUMN match_prior TEXT',
    ],
  },
];

/** The database's recorded schema version; 0 for a new file. */
export async function readSchemaVersion(db: SqlConnection): Promise<number> {
  const rows = await db.select<{ user_version?: number }>('PRAGMA user_version');
  return rows[0]?.user_version ?? 0;
}

/** What the opening screen says of a database whose schema is newer than this program's. */
export const NEWER_DATA_MESSAGE =
  'This data was saved by a newer version of Tallowmere. Open it with that version, or restore a backup.';

/** What the opening screen says of a database recording a version no program writes (−5). */
export function unknownVersionMessage(version: number): string {
  return (
    `This data file records schema version ${quotedFigure(version)}, which no version of Tallowmere writes, so it ` +
    'was not opened. Restore a backup of your data.'
  );
}

/**
 * Applies every migration above the recorded version, each in its own transaction. Runs before
 * anyone else holds the connection, so plain BEGIN/COMMIT through `execute` is safe here.
 * A database from a newer program (above the last version), or one recording a version no
 * program writes (below zero), is refused before anything is
 * written to it: this program cannot know what its tables mean now, and a snapshot, a posted
 * recurring entry or a re-run migration could break it for the version that wrote it.
 */
export async function runMigrations(db: SqlConnection, migrations: readonly Migration[] = MIGRATIONS): Promise<void> {
  const current = await readSchemaVersion(db);
  const known = migrations.at(-1)?.version ?? 0;
  if (current > known) throw new UserError(NEWER_DATA_MESSAGE);
  if (!Number.isInteger(current) || current < 0) throw new UserError(unknownVersionMessage(current));
  for (const migration of migrations) {
    if (migration.version <= current) continue;
    await db.execute('BEGIN');
    try {
      for (const statement of migration.statements) await db.execute(statement);
      if (migration.dataStep) await migration.dataStep(db);
      // The version is a fixed integer from the list above, never outside input.
      await db.execute(`PRAGMA user_version = ${migration.version}`);
      await db.execute('COMMIT');
    } catch (error) {
      // Report why the migration failed, not a follow-on failure of the ROLLBACK (which SQLite
      // refuses when it has already ended the transaction on its own).
      await db.execute('ROLLBACK').catch(() => undefined);
      throw error;
    }
  }
}
