// Reads the whole snapshot from the backend in a fixed order, so due recurring entries are
// posted before any register is read and today's net worth is recorded before the history.
import { netWorth } from '../engine/net-worth';
import { defaultBackupDocument } from '../model/backup-document';
import type { DataClient } from '../store/data-client';
import type { AppData } from './app-data';
import { utcToday } from './today';

/** Loads every record; on a fresh database the default document is imported first. */
export async function loadAppData(client: DataClient, now: Date = new Date()): Promise<AppData> {
  const today = utcToday(now);
  let doc = await client.getPlanDoc();
  if (!doc) {
    await client.importPrototype(defaultBackupDocument());
    doc = await client.getPlanDoc();
    if (!doc) throw new Error('the default plan could not be stored');
  }
  await client.postDueRecurring(today);
  const bankAccounts = await client.listBankAccounts();
  const txns: AppData['txns'] = {};
  for (const account of bankAccounts) txns[account.id] = await client.listTransactions(account.id);
  const stocks = await client.listStocks();
  const goals = await client.listGoals();
  const customs = await client.listCustomAccounts();
  const events = await client.listEvents();
  const data: AppData = { doc, bankAccounts, txns, stocks, goals, customs, events, snapshots: [] };
  await client.recordNetWorthSnapshot(today, Math.round(netWorth(data) * 100));
  return { ...data, snapshots: await client.listNetWorthSnapshots() };
}
