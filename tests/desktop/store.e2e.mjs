// The database the real shell leaves behind: the full schema after a first launch, and a second
// launch that neither migrates nor re-seeds anything.
import { makeProfile } from './lib/app.mjs';
import { check, checkEqual, test } from './lib/harness.mjs';
import { overviewShown, readDatabase, SCHEMA_VERSION, withApp } from './page.mjs';

const TABLES = [
  'plan_doc', 'bank_account', 'bank_transaction', 'stock_lot', 'goal', 'custom_account', 'one_time_event',
  'import_batch', 'staged_transaction', 'import_issue', 'import_evidence', 'import_log', 'mapping_profile',
  'reconciliation', 'net_worth_snapshot', 'recurring_rule',
].sort();
const INDEXES = [
  'idx_txn_account_date', 'idx_txn_import', 'idx_staged_batch', 'idx_issue_batch', 'idx_recon_account',
  'idx_recurring_account',
].sort();

/** What a launch must leave alone: the schema text, its version, and the seeded rows. */
function storedState(profile) {
  return readDatabase(profile, (db) => ({
    version: db.pragma('user_version', { simple: true }),
    schema: db.prepare(`SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name`).all(),
    planDoc: db.prepare('SELECT id, json, updated_at FROM plan_doc').all(),
    bankAccounts: db.prepare('SELECT * FROM bank_account ORDER BY rowid').all(),
    retirementAccounts: db.prepare('SELECT * FROM custom_account ORDER BY rowid').all(),
    snapshotDays: db.prepare('SELECT snap_date FROM net_worth_snapshot ORDER BY snap_date').all(),
  }));
}

test('store: a first launch leaves a version-9 database with sixteen tables and six named indexes; a second changes nothing', async (ctx) => {
  const profile = makeProfile('store');
  try {
    await withApp(ctx, profile, overviewShown);
    const first = storedState(profile);
    checkEqual(first.version, SCHEMA_VERSION, 'user_version after the first launch');
    const named = (type) => first.schema.filter((r) => r.type === type && !r.name.startsWith('sqlite_')).map((r) => r.name);
    checkEqual(named('table'), TABLES, 'tables');
    checkEqual(named('index'), INDEXES, 'named indexes');
    checkEqual(readDatabase(profile, (db) => db.pragma('integrity_check', { simple: true })), 'ok', 'integrity');
    // The fresh database was seeded with the default plan once.
    checkEqual(first.planDoc.length, 1, 'plan document rows');
    checkEqual(first.bankAccounts.map((a) => a.name), ['Checking', 'Savings'], 'default bank accounts');
    checkEqual(first.retirementAccounts.length, 3, 'default retirement accounts');

    await withApp(ctx, profile, overviewShown);
    const second = storedState(profile);
    // A migration run again, or the default plan imported again, would change the schema text,
    // the plan's updated_at or the accounts' ids and created_at.
    checkEqual(second, first, 'the database after the second launch');
    check(second.snapshotDays.length === 1, `one snapshot per day: ${JSON.stringify(second.snapshotDays)}`);
  } finally {
    profile.remove();
  }
});
