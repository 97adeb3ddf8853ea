// The net-worth history: at most one point per calendar day, the latest recording winning.
import type { SqlConnection } from '../db/sql';
import type { NetWorthSnapshot } from '../model/records';
import { nowIso } from './record-fields';

/** Every recorded point, earliest date first. */
export async function listNetWorthSnapshots(db: SqlConnection): Promise<NetWorthSnapshot[]> {
  return db.select<NetWorthSnapshot>(
    'SELECT snap_date AS date, net_worth_cents AS netWorthCents FROM net_worth_snapshot ORDER BY snap_date',
  );
}

/**
 * Records (or replaces) the day's point, rounded to whole cents with halves upward. A total that
 * is not a finite number is refused: the bridge would carry it as null, and the history's
 * column refuses null.
 */
export async function recordNetWorthSnapshot(db: SqlConnection, date: string, netWorthCents: number): Promise<void> {
  if (!Number.isFinite(netWorthCents)) throw new RangeError(`a net worth of ${netWorthCents} cents cannot be recorded`);
  // `+ 0` keeps Math.round's −0 (for values in [−0.5, 0)) out of the database.
  const cents = Math.round(netWorthCents) + 0;
  await db.execute(
    `INSERT INTO net_worth_snapshot (snap_date, net_worth_cents, created_at) VALUES (?, ?, ?)
     ON CONFLICT (snap_date) DO UPDATE SET net_worth_cents = excluded.net_worth_cents, created_at = excluded.created_at`,
    [date, cents, nowIso()],
  );
}
