// The loan calculator: a level monthly payment and what the loan costs in all.

/** What financing a price costs; decimal home-currency units. */
export interface LoanSummary {
  principal: number;
  monthly: number;
  totalPaid: number;
  totalInterest: number;
}

export interface LoanPreset {
  label: string;
  /** Percent per year. */
  rate: number;
  months: number;
  goalLabel: string;
  note?: string;
}

const MORTGAGE_NOTE = 'Principal & interest only — property taxes, insurance, and HOA come on top.';

/** The loan kinds the calculator offers, in drop-down order. */
export const LOAN_PRESETS = {
  mortgage30: { label: 'House — 30-year mortgage', rate: 6.5, months: 360, goalLabel: 'House down payment', note: MORTGAGE_NOTE },
  mortgage15: { label: 'House — 15-year mortgage', rate: 6, months: 180, goalLabel: 'House down payment', note: MORTGAGE_NOTE },
  auto: { label: 'Car — 60-month loan', rate: 7, months: 60, goalLabel: 'Car down payment' },
  custom: { label: 'Custom loan', rate: 6, months: 120, goalLabel: 'Down payment' },
} as const satisfies Record<string, LoanPreset>;

export type LoanPresetKey = keyof typeof LOAN_PRESETS;

/** The level monthly payment of an annuity loan; 0 without a positive principal and term. */
export function loanPayment(principal: number, annualRatePct: number, months: number): number {
  if (!(principal > 0) || !(months > 0)) return 0;
  const i = (annualRatePct || 0) / 100 / 12;
  if (i === 0) return principal / months;
  return (principal * i) / (1 - Math.pow(1 + i, -months));
}

/** Principal, payment and totals of financing `price` less `down` over `months`. */
export function loanSummary(
  price: number | undefined,
  down: number | undefined,
  annualRatePct: number,
  months: number,
): LoanSummary {
  const principal = Math.max(0, (price || 0) - (down || 0));
  const monthly = loanPayment(principal, annualRatePct, months);
  const totalPaid = monthly * months;
  return { principal, monthly, totalPaid, totalInterest: Math.max(0, totalPaid - principal) };
}
