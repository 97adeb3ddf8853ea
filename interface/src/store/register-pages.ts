// The register a page at a time, found, filtered and ordered by the database, each row with its
// running balance: the opening balance plus every entry of the account up to it in date order
// (same-date entries in the order they were written), whatever the query leaves out.
import type { SqlConnection, SqlValue } from '../db/sql';
import type { RegisterOrder, RegisterPage, RegisterQuery } from '../model/register-query';
import type { BankTransaction } from '../model/records';

// Ties fall to the newest entry first, as on the screen.
const ORDER_BY: Record<RegisterOrder, string> = {
  newest: 'date DESC, r DESC',
  oldest: 'date, r',
  description: 'descr COLLATE NOCASE, date DESC, r DESC',
  largest: 'amount_cents DESC, date DESC, r DESC',
  smallest: 'amount_cents, date DESC, r DESC',
};

const SIGNED = `CASE type WHEN 'credit' THEN amount_cents WHEN 'debit' THEN -amount_cents ELSE 0 END`;

/** The conditions of the query beyond its account, and their values. */
function conditions(query: RegisterQuery): { where: string; values: SqlValue[] } {
  const parts: string[] = [];
  const values: SqlValue[] = [];
  if (query.words !== '' || query.amountCents !== null) {
    // instr over lower() finds the words as typed, where LIKE would read % and _ in them.
    parts.push('(instr(lower(descr), ?) > 0 OR instr(lower(memo), ?) > 0 OR amount_cents = ?)');
    values.push(query.words, query.words, query.amountCents);
  }
  if (query.from !== '') {
    parts.push('date >= ?');
    values.push(query.from);
  }
  if (query.to !== '') {
    parts.push('date <= ?');
    values.push(query.to);
  }
  if (query.cleared !== 'all') {
    parts.push('cleared = ?');
    values.push(query.cleared === 'cleared' ? 1 : 0);
  }
  return { where: parts.length === 0 ? '' : `AND ${parts.join(' AND ')}`, values };
}

type StoredRow = Omit<BankTransaction, 'cleared' | 'accountId'> & { cleared: number | boolean; balanceCents: number };

/** One page of an account's register as the query asks, with the count and sum of all it finds. */
export async function registerPage(db: SqlConnection, accountId: string, query: RegisterQuery): Promise<RegisterPage> {
  const { where, values } = conditions(query);
  const rows = await db.select<StoredRow>(
    `SELECT id, date, descr, memo, type, amount_cents AS amountCents, cleared, import_id AS importId, balanceCents
     FROM (SELECT rowid AS r, *,
             (SELECT opening_balance_cents FROM bank_account WHERE id = ?)
               + total(${SIGNED}) OVER (ORDER BY date, rowid ROWS UNBOUNDED PRECEDING) AS balanceCents
           FROM bank_transaction WHERE account_id = ?)
     WHERE 1 ${where} ORDER BY ${ORDER_BY[query.order]} LIMIT ? OFFSET ?`,
    [accountId, accountId, ...values, query.limit, query.offset],
  );
  const [found] = await db.select<{ count: number; sumCents: number }>(
    `SELECT count(*) AS count, total(${SIGNED}) AS sumCents FROM bank_transaction WHERE account_id = ? ${where}`,
    [accountId, ...values],
  );
  return {
    rows: rows.map(({ balanceCents, cleared, ...entry }) => ({ entry: { ...entry, accountId, cleared: cleared === 1 || cleared === true }, balanceCents })),
    count: found?.count ?? 0,
    sumCents: found?.sumCents ?? 0,
  };
}
