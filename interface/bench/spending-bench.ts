// Times the Plan page's spending estimate (register conversion, transfer matching, monthly
// figure) on registers of 20,000 entries, against the key the page compares on every redraw to
// decide whether the estimate must be worked out again.
import type { BankAccount, BankTransaction, EntryType } from '../src/model/records';
import { sampleSnapshot } from '../src/engine/sample-household.fixture';
import { estimateSpending, registerRatesKey } from '../src/pages/plan/spending-estimate';
import type { PlanSnapshot } from '../src/model/plan-document';

const ENTRIES = 20_000;
const REPEATS = 15;

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function isoDay(day: number): string {
  return new Date(Date.UTC(2020, 0, 1 + day)).toISOString().slice(0, 10);
}

/**
 * A household register: `entries` in checking, a pounds account and savings, in date order.
 * `creditShare` of checking's entries are credits (refunds, deposits) that match no debit, so
 * every debit is compared with them; every 30th day a transfer to savings pairs.
 */
function register(entries: number, creditShare: number): PlanSnapshot {
  const base = sampleSnapshot();
  const accounts: BankAccount[] = [
    { id: 'chk', type: 'Checking', name: 'Checking', openingBalanceCents: 0 },
    { id: 'sav', type: 'Savings', name: 'Savings', openingBalanceCents: 0 },
    { id: 'gbp', type: 'Savings', name: 'Pounds', openingBalanceCents: 0, currency: 'GBP' },
  ];
  const txns: Record<string, BankTransaction[]> = { chk: [], sav: [], gbp: [] };
  const add = (accountId: string, day: number, type: EntryType, amountCents: number) =>
    txns[accountId].push({
      id: `${accountId}-${txns[accountId].length}`,
      accountId,
      date: isoDay(day),
      descr: 'Bench',
      memo: '',
      type,
      amountCents,
      cleared: true,
      importId: null,
    });
  const perDay = 12;
  for (let i = 0; i < entries; i++) {
    const day = Math.floor(i / perDay);
    if (i % perDay === 0 && day % 30 === 0) {
      add('chk', day, 'debit', 50_000);
      add('sav', day + 1, 'credit', 50_000);
    } else if (i % 97 === 0) {
      add('gbp', day, 'debit', 1_000 + (i % 5_000));
    } else {
      // Credits of odd cents never equal a debit of even cents.
      const credit = (i * 7919) % 1000 < creditShare * 1000;
      add('chk', day, credit ? 'credit' : 'debit', credit ? 2 * (i % 40_000) + 1 : 2 * (i % 40_000) + 2);
    }
  }
  return { ...base, doc: { ...base.doc, rates: { GBP: 1.27 } }, bankAccounts: accounts, txns };
}

function time(run: () => unknown, repeats: number): number {
  for (let i = 0; i < 3; i++) run(); // warm-up
  const samples: number[] = [];
  for (let i = 0; i < repeats; i++) {
    const start = performance.now();
    run();
    samples.push(performance.now() - start);
  }
  return median(samples);
}

console.log(`spending estimate over ${ENTRIES.toLocaleString('en-US')} register entries (median of ${REPEATS})`);
for (const [label, creditShare] of [
  ['mostly debits (5% credits)', 0.05],
  ['a credit for every debit (50% credits)', 0.5],
] as const) {
  const snapshot = register(ENTRIES, creditShare);
  const count = Object.values(snapshot.txns).reduce((sum, list) => sum + list.length, 0);
  const estimate = estimateSpending(snapshot);
  const estimateMs = time(() => estimateSpending(snapshot), REPEATS);
  const keyMs = time(() => registerRatesKey(snapshot), 1001);
  console.log(
    `  ${label}: ${count} entries, ${estimate?.transferPairs} transfer pairs, ${estimate?.debitCount} counted debits\n` +
      `    estimate  ${estimateMs.toFixed(1)} ms   (worked out when the registers, accounts or rates change)\n` +
      `    redraw key ${(keyMs * 1000).toFixed(1)} µs  (compared on every redraw, e.g. a keystroke in Spending plan)`,
  );
}
