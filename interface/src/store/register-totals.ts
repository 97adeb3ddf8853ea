// The registers summed in the database, so the first screen has every balance without reading
// a row: the launch of a household of 100,000 entries read them all, and the rows crossing the
// bridge cost more than everything else it did.
import type { SqlConnection } from '../db/sql';
import { MAX_CENTS } from '../model/figure-limits';
import type { BankTransaction } from '../model/records';
import type { RegisterTotals } from '../model/register-totals';

/** One account's totals as the Store reads them. */
export interface AccountRegisterTotals extends RegisterTotals {
  accountId: string;
}

/** A register row that may not be usable, as stored: its fields are whatever the file holds. */
export type UnusualEntry = Omit<BankTransaction, 'cleared'> & { cleared: unknown };

// An entry the load can use without looking at it: text where text belongs, a known type and an
// amount that is a number within what money can be. The rest are read one by one and checked
// as the load checks every record, so the totals count exactly the entries a register shows.
const USABLE = `COALESCE(typeof(date) = 'text' AND typeof(descr) = 'text' AND typeof(memo) = 'text'
  AND type IN ('debit', 'credit') AND typeof(amount_cents) IN ('integer', 'real') AND abs(amount_cents) <= ?, 0)`;

const SIGNED = `CASE type WHEN 'credit' THEN amount_cents ELSE -amount_cents END`;
const UNCLEARED = `cleared IS NOT 1`;

/** Every account's counts and sums over its usable entries; accounts without any are absent. */
export async function registerTotals(db: SqlConnection): Promise<AccountRegisterTotals[]> {
  // total() rather than sum(): a trillion on each of 100,000 rows passes what an integer holds.
  return db.select<AccountRegisterTotals>(
    `SELECT account_id AS accountId, count(*) AS count, total(${SIGNED}) AS sumCents,
       total(CASE WHEN cleared = 1 THEN ${SIGNED} ELSE 0 END) AS clearedSumCents,
       count(CASE WHEN ${UNCLEARED} AND type = 'debit' THEN 1 END) AS unclearedDebitCount,
       total(CASE WHEN ${UNCLEARED} AND type = 'debit' THEN amount_cents ELSE 0 END) AS unclearedDebitCents,
       count(CASE WHEN ${UNCLEARED} AND type = 'credit' THEN 1 END) AS unclearedCreditCount,
       total(CASE WHEN ${UNCLEARED} AND type = 'credit' THEN amount_cents ELSE 0 END) AS unclearedCreditCents
     FROM bank_transaction WHERE ${USABLE} GROUP BY account_id`,
    [MAX_CENTS],
  );
}

/** The entries the totals leave out, in register order, for the load to check one by one. */
export async function listUnusualEntries(db: SqlConnection): Promise<UnusualEntry[]> {
  return db.select<UnusualEntry>(
    `SELECT id, account_id AS accountId, date, descr, memo, type, amount_cents AS amountCents, cleared,
       import_id AS importId
     FROM bank_transaction WHERE NOT ${USABLE} ORDER BY date, rowid`,
    [MAX_CENTS],
  );
}
