// Schema version 3 moved retirement savings out of the plan document's fixed slots into rows;
// this is its data step, run inside the migration's transaction.
import type { SqlConnection } from '../db/sql';
import { RETIREMENT_SLOT_KINDS, slotAccounts } from '../model/retirement-slots';

/** Turns each stored slot with figures into a "std-" account row and drops every slot. */
export async function moveRetirementSlotsToAccounts(db: SqlConnection): Promise<void> {
  const rows = await db.select<{ json: string }>('SELECT json FROM plan_doc WHERE id = 1');
  if (rows.length === 0) return;
  const doc = JSON.parse(rows[0].json) as { accounts?: Record<string, unknown> | null };
  const accounts = doc.accounts;
  if (accounts === undefined || accounts === null) return;
  for (const account of slotAccounts(accounts)) {
    // A plain INSERT: an existing std- row means the data is not what this step expects.
    await db.execute(
      'INSERT INTO custom_account (id, label, kind, balance, contribution, employer_match) VALUES (?, ?, ?, ?, ?, ?)',
      [account.id, account.label, account.kind, account.balance, account.contribution, account.employerMatch],
    );
  }
  for (const [key] of RETIREMENT_SLOT_KINDS) {
    // Slots go even without figures; a value that is no slot at all is left as it was.
    if (typeof accounts[key] === 'object' && accounts[key] !== null) delete accounts[key];
  }
  await db.execute('UPDATE plan_doc SET json = ? WHERE id = 1', [JSON.stringify(doc)]);
}
