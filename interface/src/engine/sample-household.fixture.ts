// The sample household as the engine sees it after an import: records in cents where the
// register keeps cents, and the home-currency plan input. Test support only.
import type { BackupDocument } from '../exchange/backup-document';
import { sampleData } from '../preview/sample-data';
import type { BankTransaction, OneTimeEvent } from '../store/records';
import { toCents } from '../store/to-cents';
import type { PlanInput, PlanSnapshot } from './plan';
import { buildPlanInput } from './plan-input';

export function snapshotOf(doc: BackupDocument): PlanSnapshot & { events: OneTimeEvent[] } {
  const txns: Record<string, BankTransaction[]> = {};
  for (const account of doc.banking.accounts) {
    const id = String(account.id);
    txns[id] = (doc.banking.transactions[id] ?? []).map((e) => ({
      id: String(e.id),
      accountId: id,
      date: e.date,
      descr: e.desc ?? '',
      memo: e.memo ?? '',
      type: e.type,
      amountCents: toCents(e.amount),
      cleared: e.cleared === true,
      importId: null,
    }));
  }
  return {
    doc: {
      currency: doc.currency,
      rates: doc.rates,
      profile: doc.profile,
      assumptions: doc.assumptions,
      socialSecurity: doc.socialSecurity,
      otherIncome: doc.otherIncome,
      accounts: { pension: { monthlyBenefit: 0, startAge: 65, colaPct: 0, label: 'Pension', ...doc.accounts.pension } },
    },
    bankAccounts: doc.banking.accounts.map((a) => ({
      id: String(a.id),
      type: a.type,
      name: a.name,
      openingBalanceCents: toCents(a.openingBalance),
      ...(a.currency ? { currency: a.currency } : {}),
    })),
    txns,
    customs: doc.customAccounts.map((a) => ({
      id: String(a.id),
      label: a.label,
      kind: a.kind,
      balance: a.balance ?? 0,
      contribution: a.contribution ?? 0,
      employerMatch: a.employerMatch ?? 0,
    })),
    stocks: doc.stocks.map((s) => ({
      id: String(s.id),
      ticker: s.ticker,
      shares: s.shares ?? 0,
      buyPrice: s.buyPrice ?? 0,
      currentPrice: s.currentPrice ?? 0,
    })),
    events: (doc.events ?? []).map((e) => ({
      id: String(e.id),
      year: e.year,
      amount: e.amount ?? 0,
      kind: e.kind,
      label: e.label ?? '',
    })),
  };
}

export function sampleSnapshot(): PlanSnapshot & { events: OneTimeEvent[] } {
  return snapshotOf(sampleData());
}

export function samplePlanInput(): PlanInput {
  return buildPlanInput(sampleSnapshot());
}
