// Reading a backup document into the database: the whole planning and banking state is
// replaced in one transaction, so a document the database refuses leaves everything as it was.
import { withTransaction, type SqlConnection } from '../db/sql';
import type { PlanDocument } from '../engine/plan';
import type { BackupDocument, BackupPension } from '../exchange/backup-document';
import { createBankAccount } from './bank-accounts';
import { savePlanDoc, upsertCustomAccount, upsertEvent, upsertGoal, upsertStock } from './planning-records';
import type { CustomAccount } from './records';
import { addTransaction } from './register';
import { RETIREMENT_SLOT_KINDS, slotAccountId, slotHasFigures, type RetirementSlot } from './retirement-slots';
import { toCents } from './to-cents';

// Children before parents; the cascades would do it too, but the order keeps the intent plain.
// The import log and the CSV mapping profiles are deliberately absent: they outlive imports.
const REPLACED_TABLES = [
  'bank_transaction',
  'bank_account',
  'stock_lot',
  'goal',
  'custom_account',
  'one_time_event',
  'net_worth_snapshot',
  'plan_doc',
] as const;

const textId = (id: string | number | null | undefined): string =>
  id === undefined || id === null ? '' : String(id);

const optionalCurrency = (currency: string | null | undefined): { currency?: string } =>
  currency ? { currency } : {};

/** The retirement accounts a document stands for: its list, then its legacy slots with figures. */
export function accountRowsFromBackup(document: Pick<BackupDocument, 'customAccounts' | 'accounts'>): CustomAccount[] {
  const rows: CustomAccount[] = (document.customAccounts ?? []).map((account) => ({
    id: textId(account.id),
    label: account.label,
    kind: account.kind,
    balance: account.balance || 0,
    contribution: account.contribution || 0,
    employerMatch: account.employerMatch || 0,
    ...optionalCurrency(account.currency),
  }));
  const accounts: Partial<Record<string, unknown>> = document.accounts ?? {};
  for (const [key, kind] of RETIREMENT_SLOT_KINDS) {
    const slot = accounts[key];
    if (typeof slot !== 'object' || slot === null || !slotHasFigures(slot as RetirementSlot)) continue;
    const figures = slot as RetirementSlot;
    rows.push({
      id: slotAccountId(key),
      label: figures.label || key,
      kind,
      balance: figures.balance ?? 0,
      contribution: figures.contribution ?? 0,
      employerMatch: figures.employerMatch ?? 0,
    });
  }
  return rows;
}

function planDocFromBackup(document: BackupDocument, pension: BackupPension): PlanDocument {
  return {
    currency: document.currency || 'USD',
    ...(document.rates === undefined ? {} : { rates: document.rates }),
    profile: document.profile,
    assumptions: document.assumptions,
    socialSecurity: document.socialSecurity,
    otherIncome: document.otherIncome,
    accounts: {
      pension: {
        monthlyBenefit: pension.monthlyBenefit || 0,
        ...optionalCurrency(pension.currency),
        startAge: pension.startAge || 65,
        // A given 0 is a real "no increase", unlike the 0 start age an empty field leaves.
        colaPct: pension.colaPct ?? 0,
        label: pension.label || 'Pension',
      },
    },
  };
}

/** Replaces all planning and banking data with the document's; the import log and mapping profiles stay. */
export async function importPrototype(db: SqlConnection, document: BackupDocument): Promise<void> {
  const pension = (document as Partial<BackupDocument> | null)?.accounts?.pension;
  if (typeof pension !== 'object' || pension === null) {
    throw new Error('This backup has no pension settings (accounts.pension), so it cannot be imported.');
  }
  await withTransaction(db, async (tx) => {
    for (const table of REPLACED_TABLES) await tx.execute(`DELETE FROM ${table}`);
    await savePlanDoc(tx, planDocFromBackup(document, pension));
    for (const account of accountRowsFromBackup(document)) await upsertCustomAccount(tx, account);
    for (const lot of document.stocks ?? []) {
      await upsertStock(tx, {
        id: textId(lot.id),
        ticker: lot.ticker,
        shares: lot.shares || 0,
        buyPrice: lot.buyPrice || 0,
        currentPrice: lot.currentPrice || 0,
        ...optionalCurrency(lot.currency),
      });
    }
    for (const goal of document.goals ?? []) {
      await upsertGoal(tx, {
        id: textId(goal.id),
        label: goal.label,
        targetCents: toCents(goal.target),
        currentCents: toCents(goal.current),
        deadlineYear: goal.deadline ?? null,
      });
    }
    for (const event of document.events ?? []) {
      await upsertEvent(tx, {
        id: textId(event.id),
        year: event.year,
        amount: event.amount || 0,
        kind: event.kind,
        label: event.label ?? '',
      });
    }
    const transactions = document.banking?.transactions ?? {};
    for (const account of document.banking?.accounts ?? []) {
      const accountId = await createBankAccount(tx, {
        id: account.id,
        type: account.type,
        name: account.name,
        openingBalanceCents: toCents(account.openingBalance),
        ...optionalCurrency(account.currency),
      });
      // An account without an id in the document cannot have entries filed under it.
      const entries = account.id ? (transactions[account.id] ?? []) : [];
      for (const entry of entries) {
        await addTransaction(tx, {
          id: textId(entry.id),
          accountId,
          date: entry.date,
          descr: entry.desc ?? '',
          memo: entry.memo ?? '',
          type: entry.type,
          amountCents: toCents(entry.amount),
          cleared: entry.cleared === true,
        });
      }
    }
  });
}
