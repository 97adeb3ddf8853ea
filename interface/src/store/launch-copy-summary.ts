// What a launch copy holds, in the figures Settings shows beside it: how many register entries,
// and the net worth recorded at the launch it was taken before.
import type { SqlConnection } from '../db/sql';

export interface CopySummary {
  /** Null when the copy could not be read. */
  entries: number | null;
  /** The newest net-worth point in the copy; null when it holds none. */
  netWorth: { date: string; cents: number } | null;
  /** The copy's home currency, when its plan names one. */
  currency?: string;
}

/** The copy's figures; a copy too old to hold a history has entries but no net worth. */
export async function summarizeCopy(db: SqlConnection): Promise<CopySummary> {
  const [{ entries }] = await db.select<{ entries: number }>('SELECT count(*) AS entries FROM bank_transaction');
  const history = await db
    .select<{ date: string; cents: number }>(
      'SELECT snap_date AS date, net_worth_cents AS cents FROM net_worth_snapshot ORDER BY snap_date DESC LIMIT 1',
    )
    .catch(() => []);
  const plan = await db
    .select<{ currency: string | null }>("SELECT json_extract(json, '$.currency') AS currency FROM plan_doc WHERE id = 1")
    .catch(() => []);
  const currency = plan[0]?.currency;
  return { entries, netWorth: history[0] ?? null, ...(currency ? { currency } : {}) };
}
