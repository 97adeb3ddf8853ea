// The due entries a launch left to post. Each launch posts at most RECURRING_POST_LIMIT entries
// per rule, so a rule back-dated by decades catches up over many launches; these say how many
// are still due and post them all at once when the user asks.
import { withTransaction, type SqlConnection, type SqlValue } from '../db/sql';
import { insertRows } from './bulk-sql';
import { NEW_ID_SQL, nowIso } from './record-fields';
import { dueOccurrences } from './recurring';
import { listDueRules } from './recurring-rules';

const EVERY_OCCURRENCE = Number.POSITIVE_INFINITY;

/** How many entries the account's active rules have due up to and including `today`, not yet posted. */
export async function countRecurringBacklog(db: SqlConnection, accountId: string, today: string): Promise<number> {
  let due = 0;
  for (const rule of await listDueRules(db, today, accountId)) due += dueOccurrences(rule, today, EVERY_OCCURRENCE).dates.length;
  return due;
}

/**
 * Posts every entry the account's rules have due up to and including `today`, in one
 * transaction (all of them or none), as uncleared entries; returns how many.
 */
export async function postRecurringBacklog(db: SqlConnection, accountId: string, today: string): Promise<number> {
  return withTransaction(db, async (tx) => {
    const createdAt = nowIso();
    let posted = 0;
    for (const rule of await listDueRules(tx, today, accountId)) {
      const due = dueOccurrences(rule, today, EVERY_OCCURRENCE);
      const rows: SqlValue[][] = due.dates.map((date) => [date]);
      // Thousands of entries cross as one JSON text each run rather than a round trip each.
      await insertRows(tx, 'bank_transaction', ['date'], rows, {
        shared: {
          account_id: rule.accountId,
          descr: rule.descr,
          memo: rule.memo,
          type: rule.type,
          amount_cents: rule.amountCents,
          cleared: 0,
          created_at: createdAt,
        },
        computed: { id: NEW_ID_SQL },
      });
      await tx.execute('UPDATE recurring_rule SET next_date = ? WHERE id = ?', [due.nextDate, rule.id]);
      posted += due.dates.length;
    }
    return posted;
  });
}
