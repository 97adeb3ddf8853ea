// The plan document and the planning records: retirement accounts, stock lots, goals and
// one-time events. Upserts update in place (ON CONFLICT) so an edited row keeps its rowid and
// therefore its place in the insertion-ordered lists.
import type { SqlConnection } from '../db/sql';
import type { PlanDocument, PlanInput } from '../model/plan-document';
import type { CustomAccountInput, GoalInput, StockLotInput, Upsert } from '../model/record-inputs';
import type { CustomAccount, Goal, OneTimeEvent, StockLot } from '../model/records';
import { idOrNew, nowIso, withoutEmptyCurrency } from './record-fields';

/** The stored plan document, or null before the first save. */
export async function getPlanDoc(db: SqlConnection): Promise<PlanDocument | null> {
  const rows = await db.select<{ json: string }>('SELECT json FROM plan_doc WHERE id = 1');
  return rows.length === 0 ? null : (JSON.parse(rows[0].json) as PlanDocument);
}

/** Writes the whole plan document; there is no partial update. */
export async function savePlanDoc(db: SqlConnection, doc: PlanDocument): Promise<void> {
  await db.execute(
    `INSERT INTO plan_doc (id, json, updated_at) VALUES (1, ?, ?)
     ON CONFLICT (id) DO UPDATE SET json = excluded.json, updated_at = excluded.updated_at`,
    [JSON.stringify(doc), nowIso()],
  );
}

/** Retirement accounts in insertion order. */
export async function listCustomAccounts(db: SqlConnection): Promise<CustomAccount[]> {
  const rows = await db.select<CustomAccount & { currency: string | null }>(
    `SELECT id, label, kind, balance, contribution, employer_match AS employerMatch,
            NULLIF(currency, '') AS currency
     FROM custom_account ORDER BY rowid`,
  );
  return rows.map(withoutEmptyCurrency);
}

/** Inserts or replaces a retirement account; returns its id. */
export async function upsertCustomAccount(db: SqlConnection, account: CustomAccountInput): Promise<string> {
  const id = idOrNew(account.id);
  await db.execute(
    `INSERT INTO custom_account (id, label, kind, balance, contribution, employer_match, currency)
     VALUES (?, ?, ?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET label = excluded.label, kind = excluded.kind,
       balance = excluded.balance, contribution = excluded.contribution,
       employer_match = excluded.employer_match, currency = excluded.currency`,
    [id, account.label, account.kind, account.balance, account.contribution, account.employerMatch ?? 0, account.currency ?? ''],
  );
  return id;
}

export async function deleteCustomAccount(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM custom_account WHERE id = ?', [id]);
}

/** Stock lots in insertion order. */
export async function listStocks(db: SqlConnection): Promise<StockLot[]> {
  const rows = await db.select<StockLot & { currency: string | null }>(
    `SELECT id, ticker, shares, buy_price AS buyPrice, current_price AS currentPrice,
            NULLIF(currency, '') AS currency
     FROM stock_lot ORDER BY rowid`,
  );
  return rows.map(withoutEmptyCurrency);
}

/** Inserts or replaces a stock lot; returns its id. */
export async function upsertStock(db: SqlConnection, lot: StockLotInput): Promise<string> {
  const id = idOrNew(lot.id);
  await db.execute(
    `INSERT INTO stock_lot (id, ticker, shares, buy_price, current_price, currency) VALUES (?, ?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET ticker = excluded.ticker, shares = excluded.shares,
       buy_price = excluded.buy_price, current_price = excluded.current_price, currency = excluded.currency`,
    [id, lot.ticker, lot.shares, lot.buyPrice, lot.currentPrice, lot.currency ?? ''],
  );
  return id;
}

export async function deleteStock(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM stock_lot WHERE id = ?', [id]);
}

/** Goals in insertion order; amounts in cents. */
export async function listGoals(db: SqlConnection): Promise<Goal[]> {
  return db.select<Goal>(
    `SELECT id, label, target_cents AS targetCents, current_cents AS currentCents, deadline_year AS deadlineYear
     FROM goal ORDER BY rowid`,
  );
}

/** Inserts or replaces a goal; returns its id. */
export async function upsertGoal(db: SqlConnection, goal: GoalInput): Promise<string> {
  const id = idOrNew(goal.id);
  await db.execute(
    `INSERT INTO goal (id, label, target_cents, current_cents, deadline_year) VALUES (?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET label = excluded.label, target_cents = excluded.target_cents,
       current_cents = excluded.current_cents, deadline_year = excluded.deadline_year`,
    [id, goal.label, goal.targetCents, goal.currentCents, goal.deadlineYear ?? null],
  );
  return id;
}

export async function deleteGoal(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM goal WHERE id = ?', [id]);
}

/** One-time events by year, then insertion order. */
export async function listEvents(db: SqlConnection): Promise<OneTimeEvent[]> {
  return db.select<OneTimeEvent>('SELECT id, year, amount, kind, label FROM one_time_event ORDER BY year, rowid');
}

/** Inserts or replaces a one-time event; returns its id. */
export async function upsertEvent(db: SqlConnection, event: Upsert<OneTimeEvent>): Promise<string> {
  const id = idOrNew(event.id);
  await db.execute(
    `INSERT INTO one_time_event (id, year, amount, kind, label) VALUES (?, ?, ?, ?, ?)
     ON CONFLICT (id) DO UPDATE SET year = excluded.year, amount = excluded.amount,
       kind = excluded.kind, label = excluded.label`,
    [id, event.year, event.amount, event.kind, event.label],
  );
  return id;
}

export async function deleteEvent(db: SqlConnection, id: string): Promise<void> {
  await db.execute('DELETE FROM one_time_event WHERE id = ?', [id]);
}

/** The plan document joined with its records as stored (no currency conversion); null before the first save. */
export async function toPlanInput(db: SqlConnection): Promise<PlanInput | null> {
  const doc = await getPlanDoc(db);
  if (doc === null) return null;
  const [customAccounts, stocks, events] = await Promise.all([listCustomAccounts(db), listStocks(db), listEvents(db)]);
  return {
    profile: doc.profile,
    assumptions: doc.assumptions,
    socialSecurity: doc.socialSecurity,
    otherIncome: doc.otherIncome,
    accounts: doc.accounts,
    customAccounts,
    stocks,
    events,
  };
}
