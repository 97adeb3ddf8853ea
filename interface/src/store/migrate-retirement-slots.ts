// Schema version 3 moved retirement savings out of the plan document's fixed slots into rows;
// this is its data step, run inside the migration's transaction.
import type { SqlConnection } from '../db/sql';
import { RETIREMENT_SLOT_KINDS, slotAccountId, slotHasFigures, type RetirementSlot } from '../model/retirement-slots';

/** Turns each stored slot with figures into a "std-" account row and drops every slot. */
export async function moveRetirementSlotsToAccounts(db: SqlConnection): Promise<void> {
  const rows = await db.select<{ json: string }>('SELECT json FROM plan_doc WHERE id = 1');
  if (rows.length === 0) return;
  const doc = JSON.parse(rows[0].json) as { accounts?: Record<string, unknown> | null };
  const accounts = doc.accounts;
  if (accounts === undefined || accounts === null) return;
  for (const [key, kind] of RETIREMENT_SLOT_KINDS) {
    const slot = accounts[key];
    if (typeof slot !== 'object' || slot === null) continue;
    const figures = slot as RetirementSlot;
    if (slotHasFigures(figures)) {
      // A plain INSERT: an existing std- row means the data is not what this step expects.
      await db.execute(
        'INSERT INTO custom_account (id, label, kind, balance, contribution, employer_match) VALUES (?, ?, ?, ?, ?, ?)',
        [
          slotAccountId(key),
          figures.label || key,
          kind,
          figures.balance ?? 0,
          figures.contribution ?? 0,
          figures.employerMatch ?? 0,
        ],
      );
    }
    delete accounts[key];
  }
  await db.execute('UPDATE plan_doc SET json = ? WHERE id = 1', [JSON.stringify(doc)]);
}
