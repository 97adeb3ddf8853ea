// What the household really spends, estimated from the bank register: every debit counts
// except those matched by a credit in another own account (a transfer between accounts).
import type { BankTransaction } from '../model/records';

export interface SpendingEstimate {
  /** Estimated spending per month, integer home-currency cents. */
  monthlyCents: number;
  /** Calendar days the register spans. */
  days: number;
  /** Debits counted as spending. */
  debitCount: number;
  /** Debit and credit pairs taken as transfers between own accounts. */
  transferPairs: number;
}

export interface SpendingCheck {
  /**
   * Percent the plan's spending lies above (positive) or below (negative) the register's figure,
   * measured against the register: 72,000 planned on 39,637 found is 82 % more. Undefined
   * without a plan figure, or without spending found.
   */
  gap: number | undefined;
  /** Estimated yearly spending in whole home units. */
  annual: number;
  /** Too short or too few entries to plan on: fewer than 60 days or 20 counted debits. */
  thin: boolean;
}

/** The register an estimate may be planned on: two months and twenty spending entries. */
export const TRUSTED_DAYS = 60;
export const TRUSTED_DEBITS = 20;

const DAY_MS = 86_400_000;
const DAYS_PER_MONTH = 30.44;
const MIN_DAYS = 28;
const MIN_DEBITS = 5;
const TRANSFER_WINDOW_MS = 3 * DAY_MS;

interface TimedEntry {
  accountId: string;
  amountCents: number;
  time: number;
}

/** Milliseconds of local noon on a YYYY-MM-DD date; NaN for text that is not such a date. */
function localNoon(date: string): number {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(date);
  if (!match) return Number.NaN;
  return new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]), 12).getTime();
}

/**
 * Monthly spending from registers already in home-currency cents (accounts in map order, each
 * in register order); undefined when they span under 28 days or count under 5 debits.
 */
export function spendingFromRegister(entriesByAccount: Record<string, readonly BankTransaction[]>): SpendingEstimate | undefined {
  const debits: TimedEntry[] = [];
  const credits: TimedEntry[] = [];
  let earliest = Infinity;
  let latest = -Infinity;
  for (const [accountId, entries] of Object.entries(entriesByAccount)) {
    for (const entry of entries) {
      const time = localNoon(entry.date);
      // An entry without a readable date cannot be placed in time; it is left out.
      if (Number.isNaN(time)) continue;
      const timed = { accountId, amountCents: entry.amountCents, time };
      if (entry.type === 'debit') debits.push(timed);
      else if (entry.type === 'credit') credits.push(timed);
      else continue;
      if (time < earliest) earliest = time;
      if (time > latest) latest = time;
    }
  }
  if (debits.length + credits.length === 0) return undefined;

  // Only a credit of exactly the debit's amount can pair with it, so credits are looked up by
  // amount, each amount's list in register order: the greedy choice stays the first credit in
  // list order, without comparing every debit with every credit (the whole estimate over 20,000
  // entries: 210-630 ms before, 30-40 ms now; scripts/bench-spending.sh).
  const creditsByAmount = new Map<number, TimedEntry[]>();
  for (const credit of credits) {
    const bucket = creditsByAmount.get(credit.amountCents);
    if (bucket) bucket.push(credit);
    else creditsByAmount.set(credit.amountCents, [credit]);
  }
  const paired = new Set<TimedEntry>();
  let transferPairs = 0;
  let countedCents = 0;
  let debitCount = 0;
  for (const debit of debits) {
    const match = creditsByAmount
      .get(debit.amountCents)
      ?.find(
        (credit) =>
          !paired.has(credit) &&
          credit.accountId !== debit.accountId &&
          Math.abs(credit.time - debit.time) <= TRANSFER_WINDOW_MS,
      );
    if (match) {
      paired.add(match);
      transferPairs++;
    } else {
      countedCents += debit.amountCents;
      debitCount++;
    }
  }

  const days = Math.round((latest - earliest) / DAY_MS) + 1;
  if (days < MIN_DAYS || debitCount < MIN_DEBITS) return undefined;
  const monthlyCents = Math.round(countedCents / (days / DAYS_PER_MONTH));
  return { monthlyCents, days, debitCount, transferPairs };
}

/**
 * The estimate as yearly whole units, how far the planned spending lies from it (relative to
 * the estimate, which is what a sentence comparing the plan with the register speaks of), and
 * whether the register is too thin to plan on.
 */
export function spendingCheck(estimate: SpendingEstimate, planned: number): SpendingCheck {
  const annual = Math.round((estimate.monthlyCents * 12) / 100);
  return {
    annual,
    gap: planned > 0 && annual > 0 ? ((planned - annual) / annual) * 100 : undefined,
    thin: estimate.days < TRUSTED_DAYS || estimate.debitCount < TRUSTED_DEBITS,
  };
}
