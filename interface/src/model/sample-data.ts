// The sample household: what the browser preview starts with and what "Load sample data"
// imports. Money is decimal units, as in every backup document.
import type { BackupDocument, BackupEntry } from './backup-document';
import type { NetWorthSnapshot } from './records';

type EntryRow = [id: string, date: string, desc: string, memo: string, type: 'debit' | 'credit', amount: number];

/** Entries t2 and t7 are the ones not yet cleared. */
const UNCLEARED = new Set(['t2', 't7']);

function entries(rows: EntryRow[]): BackupEntry[] {
  return rows.map(([id, date, desc, memo, type, amount]) => ({
    id,
    date,
    desc,
    memo,
    type,
    amount,
    cleared: !UNCLEARED.has(id),
  }));
}

const TRANSFER = ['Transfer to savings', 'emergency fund'] as const;
const TRANSFER_IN = ['Transfer from checking', 'emergency fund'] as const;
const PAYCHECK = 'Paycheck — City of Ashford';
const MORTGAGE = 'Mortgage — First National';

/** A new copy of the sample household on every call. */
export function sampleData(): BackupDocument {
  return {
    currency: 'USD',
    rates: { GBP: 1.27 },
    profile: {
      name: 'Marla',
      age: 47,
      retirementAge: 62,
      annualIncome: 96000,
      partner: { enabled: true, name: 'Teo', age: 45, ssMonthly: 1650, ssClaimAge: 67 },
    },
    assumptions: {
      expectedReturn: 7,
      inflation: 3,
      stdev: 12,
      taxRate: 15,
      retireSpending: 72000,
      gogo: 100,
      slow: 85,
      nogo: 75,
      phase2Age: 75,
      phase3Age: 85,
      horizonAge: 95,
    },
    socialSecurity: { estimatedMonthly: 2100, claimAge: 67 },
    otherIncome: { monthlyAmount: 0, label: 'Part-time / Other' },
    accounts: { pension: { monthlyBenefit: 850, startAge: 65, colaPct: 0, label: 'Pension' } },
    customAccounts: [
      { id: 'a1', label: '401(k) Traditional', kind: 'traditional', balance: 145000, contribution: 10000, employerMatch: 4 },
      { id: 'a2', label: '401(k) Roth', kind: 'roth', balance: 23000, contribution: 4000 },
      { id: 'a3', label: 'IRA Traditional', kind: 'traditional', balance: 18000, contribution: 0 },
      { id: 'a4', label: 'Roth IRA', kind: 'roth', balance: 52300, contribution: 4000 },
      { id: 'a5', label: '457 Plan', kind: 'traditional', balance: 41100, contribution: 3000 },
    ],
    stocks: [
      { id: 1, ticker: 'VOO', shares: 80, buyPrice: 380, currentPrice: 502 },
      { id: 2, ticker: 'AAPL', shares: 120, buyPrice: 150, currentPrice: 189 },
      { id: 3, ticker: 'MSFT', shares: 60, buyPrice: 280, currentPrice: 415 },
    ],
    goals: [
      { id: 1, label: 'Emergency fund', target: 25000, current: 19400, deadline: 2026 },
      { id: 2, label: 'New roof', target: 30000, current: 8100, deadline: 2027 },
    ],
    banking: {
      accounts: [
        { id: 'chk1', type: 'Checking', name: 'Primary Checking', openingBalance: 6100 },
        { id: 'sav1', type: 'Savings', name: 'High-Yield Savings', openingBalance: 31910 },
        { id: 'gbp1', type: 'Savings', name: 'Barclays Savings', openingBalance: 2000, currency: 'GBP' },
      ],
      transactions: {
        chk1: entries([
          ['m1', '2026-05-05', 'State Farm — auto', '', 'debit', 212.6],
          ['m2', '2026-05-08', 'Greenmarket Grocery', '', 'debit', 341.77],
          ['m3', '2026-05-10', 'Ashford Utilities', '', 'debit', 176.55],
          ['m4', '2026-05-11', ...TRANSFER, 'debit', 500],
          ['m5', '2026-05-12', PAYCHECK, '', 'credit', 3150],
          ['m6', '2026-05-14', MORTGAGE, 'check #1201', 'debit', 1850],
          ['m7', '2026-05-22', 'Greenmarket Grocery', '', 'debit', 128.13],
          ['j1', '2026-06-05', 'State Farm — auto', '', 'debit', 212.6],
          ['j2', '2026-06-08', 'Greenmarket Grocery', '', 'debit', 297.4],
          ['j3', '2026-06-10', 'Ashford Utilities', '', 'debit', 181.9],
          ['j4', '2026-06-11', ...TRANSFER, 'debit', 500],
          ['j5', '2026-06-12', PAYCHECK, '', 'credit', 3150],
          ['j6', '2026-06-14', MORTGAGE, 'check #1202', 'debit', 1850],
          ['j7', '2026-06-24', 'Dr. Ferrand — copay', '', 'debit', 40],
          ['t1', '2026-07-05', 'State Farm — auto', '', 'debit', 212.6],
          ['t2', '2026-07-07', 'Dr. Ferrand — copay', 'check #1203', 'debit', 40],
          ['t3', '2026-07-08', 'Greenmarket Grocery', '', 'debit', 126.4],
          ['t4', '2026-07-10', 'Ashford Utilities', '', 'debit', 184.32],
          ['t5', '2026-07-11', ...TRANSFER, 'debit', 500],
          ['t6', '2026-07-12', PAYCHECK, '', 'credit', 3150],
          ['t7', '2026-07-14', MORTGAGE, 'check #1204', 'debit', 1850],
        ]),
        sav1: entries([
          ['sm1', '2026-05-11', ...TRANSFER_IN, 'credit', 500],
          ['sj1', '2026-06-11', ...TRANSFER_IN, 'credit', 500],
          ['s1', '2026-07-11', ...TRANSFER_IN, 'credit', 500],
        ]),
        gbp1: entries([['g1', '2026-07-01', 'Interest', '', 'credit', 6.8]]),
      },
    },
  };
}

/** Number of invented monthly net-worth points the preview starts with. */
export const SAMPLE_HISTORY_MONTHS = 8;

function isoDate(d: Date): string {
  const mm = String(d.getMonth() + 1).padStart(2, '0');
  return `${String(d.getFullYear()).padStart(4, '0')}-${mm}-01`;
}

/**
 * Invented net-worth history so the preview's chart has a past: the first day of each of the
 * eight months before the current one (local calendar), oldest first, in cents.
 */
export function sampleHistory(now: Date = new Date()): NetWorthSnapshot[] {
  const points: NetWorthSnapshot[] = [];
  for (let i = SAMPLE_HISTORY_MONTHS; i >= 1; i--) {
    const month = new Date(now.getFullYear(), now.getMonth() - i, 1);
    const units = 372000 + (SAMPLE_HISTORY_MONTHS - i) * 4200 + ((i % 3) - 1) * 1500;
    points.push({ date: isoDate(month), netWorthCents: units * 100 });
  }
  return points;
}
