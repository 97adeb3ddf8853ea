// The loan calculator's form: what is being financed and on which terms, how choosing a
// preset changes it, and the goal its down payment becomes. Amounts in home-currency units.
import { LOAN_PRESETS, type LoanPresetKey } from '../../engine/loan';
import type { NumberRule } from '../../app/widgets/number-rules';
import type { Goal } from '../../model/records';
import { toCents } from '../../model/to-cents';

export interface LoanForm {
  preset: LoanPresetKey;
  price: number;
  down: number;
  /** Percent per year. */
  rate: number;
  /** Whole months, at least 1. */
  months: number;
  /** The confirmation after a down payment became a goal; empty otherwise. */
  message: string;
}

/** The calculator as it opens: a 30-year mortgage on a 350,000 house with 70,000 down. */
export const INITIAL_LOAN_FORM: LoanForm = {
  preset: 'mortgage30',
  price: 350_000,
  down: 70_000,
  rate: LOAN_PRESETS.mortgage30.rate,
  months: LOAN_PRESETS.mortgage30.months,
  message: '',
};

/** The presets as drop-down choices, in their order. */
export const PRESET_CHOICES = (Object.keys(LOAN_PRESETS) as LoanPresetKey[]).map(
  (key) => [key, LOAN_PRESETS[key].label] as const,
);

// A house price carried over to the car loan would price a car at 350,000; above this the
// car preset starts from a typical car instead.
const CAR_PRICE_LIMIT = 100_000;
const TYPICAL_CAR = { price: 35_000, down: 5_000 };

/** Rates a loan can carry, in percent a year. */
export const LOAN_RATE: NumberRule = { min: 0, max: 50, reason: 'Enter a rate between 0 and 50 percent.' };

/** Loan terms in whole months, at least one: 0.4 and −3 run 1 month, 12.6 runs 13. */
export const LOAN_TERM: NumberRule = { min: 1, max: 1200, round: true, raiseToMin: true, reason: 'Enter a term of up to 1,200 months.' };

/** The form after choosing a preset: its rate and term, no message, a car priced as a car. */
export function choosePreset(form: LoanForm, preset: LoanPresetKey): LoanForm {
  const { rate, months } = LOAN_PRESETS[preset];
  const next = { ...form, preset, rate, months, message: '' };
  return preset === 'auto' && form.price > CAR_PRICE_LIMIT ? { ...next, ...TYPICAL_CAR } : next;
}

/**
 * The goal "Save down payment as a goal" writes: a new goal of the down payment, due three
 * years out; or, when a goal of the preset's label exists already, that goal with the down
 * payment as its new target (what is saved and its year stay), so pressing twice never
 * makes two of the same goal.
 */
export function downPaymentGoal(
  form: LoanForm,
  goals: readonly Goal[],
  newId: string,
  baseYear: number,
): { goal: Goal; updated: boolean } {
  const label = LOAN_PRESETS[form.preset].goalLabel;
  const targetCents = toCents(form.down);
  const existing = goals.find((goal) => goal.label === label);
  if (existing) return { goal: { ...existing, targetCents }, updated: true };
  return { goal: { id: newId, label, targetCents, currentCents: 0, deadlineYear: baseYear + 3 }, updated: false };
}
