// The plan document (the household's planning settings, stored whole as JSON) and the plan
// input the projection and simulations consume. Money is decimal units; percentages are
// percent values (7 means 7 %).
import type { RegisterTotals } from './register-totals';
import type { BankAccount, BankTransaction, CustomAccount, OneTimeEvent, StockLot } from './records';

export interface Partner {
  enabled: boolean;
  name: string;
  age: number;
  ssMonthly: number;
  ssClaimAge: number;
}

export interface Profile {
  name: string;
  age: number;
  retirementAge: number;
  annualIncome: number;
  partner: Partner;
}

export interface Assumptions {
  expectedReturn: number;
  inflation: number;
  stdev: number;
  taxRate: number;
  retireSpending: number;
  gogo: number;
  slow: number;
  nogo: number;
  phase2Age: number;
  phase3Age: number;
  horizonAge: number;
  /**
   * Percent of savings held in stocks (the rest in bonds), rebalanced yearly; read only by the
   * historical replay. Documents written before it existed lack it: read it with `stockShareOf`.
   */
  stockShare?: number;
}

/** The stock share a plan that never set one is replayed with. */
export const DEFAULT_STOCK_SHARE = 60;

/** The plan's percent in stocks, 60 when the document has none. */
export function stockShareOf(assumptions: Pick<Assumptions, 'stockShare'>): number {
  const share = assumptions.stockShare;
  return typeof share === 'number' && Number.isFinite(share) ? share : DEFAULT_STOCK_SHARE;
}

export interface SocialSecurity {
  estimatedMonthly: number;
  claimAge: number;
}

export interface OtherIncome {
  monthlyAmount: number;
  label: string;
}

export interface Pension {
  monthlyBenefit: number;
  currency?: string;
  startAge: number;
  colaPct: number;
  label: string;
}

export interface PlanDocument {
  currency: string;
  rates?: Record<string, number>;
  profile: Profile;
  assumptions: Assumptions;
  socialSecurity: SocialSecurity;
  otherIncome: OtherIncome;
  accounts: { pension: Pension };
}

/** The plan document joined with the plan's records; all amounts in one currency. */
export type PlanInput = Omit<PlanDocument, 'currency' | 'rates'> & {
  customAccounts: CustomAccount[];
  stocks: StockLot[];
  events?: OneTimeEvent[];
};

/** The parts of the loaded state the currency and net-worth functions read. */
export interface PlanSnapshot {
  doc: PlanDocument;
  bankAccounts: BankAccount[];
  /** The registers read so far, by account: each is read when a page first needs it. */
  txns: Record<string, BankTransaction[]>;
  /** Every account's register summed in the database; an account whose register is read counts its entries instead. */
  registerTotals?: Readonly<Record<string, RegisterTotals>>;
  customs: CustomAccount[];
  stocks: StockLot[];
}
