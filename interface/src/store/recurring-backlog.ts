// The due entries a launch left to post. Each launch posts at most RECURRING_POST_LIMIT entries
// per rule, so a rule back-dated by decades catches up over many launches; these say how many
// are still due, post them all at once when the user asks, and take such a posting back.
import { withTransaction, type SqlConnection, type SqlValue } from '../db/sql';
import { forIdChunks, insertRows } from './bulk-sql';
import { newId, nowIso } from './record-fields';
import { dueOccurrences } from './recurring';
import { listDueRules } from './recurring-rules';

const EVERY_OCCURRENCE = Number.POSITIVE_INFINITY;

/**
 * Entries written per statement while posting: each run is one bridge round trip, after which
 * the progress is reported, so a line on screen can follow thousands of entries.
 */
export const BACKLOG_RUN = 1000;

/** What posting the backlog wrote, kept so it can be taken back exactly. */
export interface BacklogPosting {
  posted: number;
  /** The entries it wrote, by id. */
  entryIds: string[];
  /** Each rule it moved on, with the next date it had before. */
  rules: { id: string; nextDate: string }[];
}

/** Reports entries written so far out of all that are due. */
export type BacklogProgress = (posted: number, due: number) => void;

/** How many entries the account's active rules have due up to and including `today`, not yet posted. */
export async function countRecurringBacklog(db: SqlConnection, accountId: string, today: string): Promise<number> {
  let due = 0;
  for (const rule of await listDueRules(db, today, accountId)) due += dueOccurrences(rule, today, EVERY_OCCURRENCE).dates.length;
  return due;
}

/**
 * Posts every entry the account's rules have due up to and including `today`, in one
 * transaction (all of them or none), as uncleared entries; reports its progress a run at a time.
 */
export async function postRecurringBacklog(
  db: SqlConnection,
  accountId: string,
  today: string,
  onProgress: BacklogProgress = () => {},
): Promise<BacklogPosting> {
  return withTransaction(db, async (tx) => {
    const createdAt = nowIso();
    const plan = (await listDueRules(tx, today, accountId)).map((rule) => ({ rule, due: dueOccurrences(rule, today, EVERY_OCCURRENCE) }));
    const total = plan.reduce((sum, { due }) => sum + due.dates.length, 0);
    const posting: BacklogPosting = { posted: 0, entryIds: [], rules: [] };
    for (const { rule, due } of plan) {
      // The ids are made here rather than by SQLite, so the posting knows what Undo removes.
      const rows: SqlValue[][] = due.dates.map((date) => [newId(), date]);
      for (let start = 0; start < rows.length; start += BACKLOG_RUN) {
        const run = rows.slice(start, start + BACKLOG_RUN);
        await insertRows(tx, 'bank_transaction', ['id', 'date'], run, {
          shared: {
            account_id: rule.accountId,
            descr: rule.descr,
            memo: rule.memo,
            type: rule.type,
            amount_cents: rule.amountCents,
            cleared: 0,
            created_at: createdAt,
          },
        });
        for (const [id] of run) posting.entryIds.push(id as string);
        posting.posted += run.length;
        onProgress(posting.posted, total);
      }
      await tx.execute('UPDATE recurring_rule SET next_date = ? WHERE id = ?', [due.nextDate, rule.id]);
      posting.rules.push({ id: rule.id, nextDate: rule.nextDate });
    }
    return posting;
  });
}

/**
 * Takes a posting back in one transaction: removes exactly the entries it wrote (those still in
 * the register) and gives each rule it moved on its next date from before.
 */
export async function undoRecurringBacklog(db: SqlConnection, posting: BacklogPosting): Promise<void> {
  await withTransaction(db, async (tx) => {
    await forIdChunks(tx, posting.entryIds, (ids) => `DELETE FROM bank_transaction WHERE id IN ${ids}`);
    for (const rule of posting.rules) await tx.execute('UPDATE recurring_rule SET next_date = ? WHERE id = ?', [rule.nextDate, rule.id]);
  });
}
