import { describe, expect, it } from 'vitest';
import { checkNumber } from '../../app/widgets/number-rules';
import { choosePreset, downPaymentGoal, INITIAL_LOAN_FORM, LOAN_RATE, LOAN_TERM, PRESET_CHOICES, type LoanForm } from './loan-form';

const form = (change: Partial<LoanForm>): LoanForm => ({ ...INITIAL_LOAN_FORM, ...change });

describe('choosePreset', () => {
  it.each<[string, LoanForm, Parameters<typeof choosePreset>[1], Partial<LoanForm>]>([
    ['the car with a house price starts from a typical car', form({}), 'auto', { price: 35_000, down: 5_000, rate: 7, months: 60 }],
    ['the car with a car price keeps price and down payment', form({ price: 90_000, down: 9_000 }), 'auto', { price: 90_000, down: 9_000, rate: 7, months: 60 }],
    ['the car at exactly 100,000 keeps it', form({ price: 100_000 }), 'auto', { price: 100_000, down: 70_000 }],
    ['a house after the car keeps the car price', form({ preset: 'auto', price: 35_000, down: 5_000, rate: 7, months: 60 }), 'mortgage15', { price: 35_000, down: 5_000, rate: 6, months: 180 }],
    ['a custom loan keeps a house price', form({}), 'custom', { price: 350_000, down: 70_000, rate: 6, months: 120 }],
  ])('%s', (_, before, preset, expected) => {
    expect(choosePreset(before, preset)).toMatchObject({ ...expected, preset });
  });

  it('replaces a typed rate and term and clears the message', () => {
    const after = choosePreset(form({ rate: 9.25, months: 240, message: 'Added "x" as a $1 goal.' }), 'mortgage30');
    expect(after).toEqual(INITIAL_LOAN_FORM);
  });

  it('lists the presets by label in their order', () => {
    expect(PRESET_CHOICES.map(([, label]) => label)).toEqual([
      'House — 30-year mortgage',
      'House — 15-year mortgage',
      'Car — 60-month loan',
      'Custom loan',
    ]);
  });
});

describe('the term as typed', () => {
  it.each([
    ['0', 1],
    ['0.4', 1],
    ['0.5', 1],
    ['1.5', 2],
    ['12.6', 13],
    ['-3', 1],
    ['360', 360],
    ['1200.4', 1200],
  ])('%s months is stored as %i', (typed, months) => {
    expect(checkNumber(typed, LOAN_TERM)).toEqual({ ok: true, value: months });
  });

  it.each(['1201', '1200.5', 'abc', '', 'NaN'])('%j is refused', (typed) => {
    expect(checkNumber(typed, LOAN_TERM).ok).toBe(false);
  });
});

describe('the rate as typed', () => {
  it.each([
    ['0', true],
    ['6.125', true],
    ['50', true],
    ['50.5', false],
    ['-0.1', false],
  ])('%s percent is accepted: %s', (typed, ok) => {
    expect(checkNumber(typed, LOAN_RATE).ok).toBe(ok);
  });
});

describe('downPaymentGoal', () => {
  it('saves the down payment in cents under the preset’s goal label, due three years out', () => {
    expect(downPaymentGoal(form({ preset: 'auto', down: 5_000.555 }), [], 'id-1', 2026)).toEqual({
      goal: { id: 'id-1', label: 'Car down payment', targetCents: 500_056, currentCents: 0, deadlineYear: 2029 },
      updated: false,
    });
  });

  it('updates the goal of the same label instead of adding a second one, keeping what is saved and its year', () => {
    const saved = { id: 'g7', label: 'Car down payment', targetCents: 400_000, currentCents: 120_000, deadlineYear: 2028 };
    const other = { id: 'g1', label: 'House down payment', targetCents: 1, currentCents: 0, deadlineYear: null };
    expect(downPaymentGoal(form({ preset: 'auto', down: 6_000 }), [other, saved], 'id-2', 2026)).toEqual({
      goal: { ...saved, targetCents: 600_000 },
      updated: true,
    });
  });
});
