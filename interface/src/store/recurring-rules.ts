// Recurring register rules and the posting of their due entries.
import { withTransaction, type SqlConnection } from '../db/sql';
import type { RecurringRuleInput } from '../model/record-inputs';
import type { RecurringRule } from '../model/records';
import { idOrNew, nowIso } from './record-fields';
import { dueOccurrences, RECURRING_POST_LIMIT } from './recurring';
import { addTransaction } from './register';

type RuleRow = Omit<RecurringRule, 'active'> & { active: number };

const RULE_COLUMNS = `id, account_id AS accountId, descr, memo, type, amount_cents AS amountCents, frequency,
  anchor_day AS anchorDay, next_date AS nextDate, active`;

const fromRow = (row: RuleRow): RecurringRule => ({ ...row, active: row.active === 1 });

/** An account's rules by next date, then insertion order. */
export async function listRecurringRules(db: SqlConnection, accountId: string): Promise<RecurringRule[]> {
  const rows = await db.select<RuleRow>(
    `SELECT ${RULE_COLUMNS} FROM recurring_rule WHERE account_id = ? ORDER BY next_date, rowid`,
    [accountId],
  );
  return rows.map(fromRow);
}

/** Inserts a rule, or replaces everything but its account and creation time; returns its id. */
export async function upsertRecurringRule(db: SqlConnection, rule: RecurringRuleInput): Promise<string> {
  const id = idOrNew(rule.id);
  await db.execute(
    `INSERT INTO recurring_rule
       (id, account_id, descr, memo, type, amount_cents, frequency, anchor_day, next_date, active, created_at)
     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET descr = excluded.descr, memo = excluded.memo, type = excluded.type,
       amount_cents = excluded.amount_cents, frequency = excluded.frequency, anchor_day = excluded.anchor_day,
       next_date = excluded.next_date, active = excluded.active`,
    [
      id,
      rule.accountId,
      rule.descr,
      rule.memo,
      rule.type,
      rule.amountCents,
      rule.frequency,
      rule.anchorDay,
      rule.nextDate,
      rule.active ? 1 : 0,
      nowIso(),
    ],
  );
  return id;
}

/** Deletes the rule; entries it already posted stay in the register. */
export async function deleteRecurringRule(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM recurring_rule WHERE id = ?', [id]);
}

/** The active rules with an occurrence due by `today` (of one account, when given), in insertion order. */
export async function listDueRules(db: SqlConnection, today: string, accountId?: string): Promise<RecurringRule[]> {
  const rows =
    accountId === undefined
      ? await db.select<RuleRow>(`SELECT ${RULE_COLUMNS} FROM recurring_rule WHERE active = 1 AND next_date <= ? ORDER BY rowid`, [today])
      : await db.select<RuleRow>(
          `SELECT ${RULE_COLUMNS} FROM recurring_rule WHERE active = 1 AND next_date <= ? AND account_id = ? ORDER BY rowid`,
          [today, accountId],
        );
  return rows.map(fromRow);
}

/** Posts every active rule's occurrences up to and including `today`; returns how many. */
export async function postDueRecurring(db: SqlConnection, today: string): Promise<number> {
  return withTransaction(db, async (tx) => {
    const rules = await listDueRules(tx, today);
    let posted = 0;
    for (const rule of rules) {
      const due = dueOccurrences(rule, today, RECURRING_POST_LIMIT);
      for (const date of due.dates) {
        await addTransaction(tx, {
          accountId: rule.accountId,
          date,
          descr: rule.descr,
          memo: rule.memo,
          type: rule.type,
          amountCents: rule.amountCents,
          cleared: false,
        });
        posted += 1;
      }
      await tx.execute('UPDATE recurring_rule SET next_date = ? WHERE id = ?', [due.nextDate, rule.id]);
    }
    return posted;
  });
}
