import { describe, expect, it } from 'vitest';
import type { ProjectionRow } from '../../engine/projection';
import {
  chartNote,
  gapText,
  historyChangeText,
  planHeading,
  readinessText,
  registerAccountsText,
  stockGainText,
} from './overview-text';

describe('readiness tile', () => {
  it.each([
    [0.85, 'On track', 'good', '85% of simulated futures last to 95'],
    [0.7, 'Close', 'warn', '70% of simulated futures last to 95'],
    [0.699, 'Behind', 'bad', '70% of simulated futures last to 95'],
  ])('a success rate of %s reads %s', (success, value, tone, sub) => {
    expect(readinessText(true, success, 95)).toEqual({ value, tone, sub });
  });

  it('says why there is no figure yet', () => {
    expect(readinessText(false, 0.9, 95).value).toBe('Not set up');
    expect(readinessText(true, undefined, 95)).toEqual({ value: 'Checking…', sub: 'running futures', tone: 'muted' });
  });

  it('does not check forever a plan without years (a plan-to age not above the age)', () => {
    expect(readinessText(true, undefined, 40, 0)).toEqual({
      value: 'No years to plan',
      sub: 'set a plan-to age above your age in Settings',
      tone: 'muted',
    });
  });
});

describe('gap tile', () => {
  it.each([
    [false, 5000, '—', 'needs retirement spending on the Plan tab'],
    [true, undefined, '—', 'spending vs guaranteed income at retirement'],
    [true, 12345.6, '$12,346/yr', "today's $ not covered by SS + pension at 62 — filled from savings"],
    [true, 0, 'None', 'SS + pension cover spending at 62'],
  ])('spending set %s, gap %s', (spendingSet, gap, value, sub) => {
    expect(gapText(spendingSet, gap, 62)).toEqual({ value, sub });
  });
});

describe('tile texts', () => {
  it('writes a loss with a true minus sign and its percentage with a hyphen', () => {
    expect(stockGainText(-120, -12)).toBe('\u2212$120 (-12.0%)');
    expect(stockGainText(0, 0)).toBe('+$0 (+0.0%)');
    expect(stockGainText(22540, 34.5864)).toBe('+$22,540 (+34.6%)');
  });

  it('counts register accounts in the singular only for one', () => {
    expect([0, 1, 2].map(registerAccountsText)).toEqual(['0 register accounts', '1 register account', '2 register accounts']);
  });

  it('names the plan after the household', () => {
    const partner = { enabled: true, name: 'Teo', age: 45, ssMonthly: 0, ssClaimAge: 67 };
    const profile = { name: 'Marla', age: 47, retirementAge: 62, annualIncome: 0, partner };
    expect(planHeading(profile)).toBe('Marla & Teo · joint plan');
    expect(planHeading({ ...profile, name: '', partner: { ...partner, name: '' } })).toBe('You & partner · joint plan');
    expect(planHeading({ ...profile, partner: { ...partner, enabled: false } })).toBe('Marla’s plan');
    expect(planHeading({ ...profile, name: '', partner: { ...partner, enabled: false } })).toBe('Your plan');
  });

  it.each([
    [{ spendingSet: false, firstShort: undefined, lastAge: 95 }, 'add retirement spending to make this chart mean something'],
    [{ spendingSet: true, firstShort: { age: 88 } as ProjectionRow, lastAge: 95 }, 'money runs out ~age 88'],
    [{ spendingSet: true, firstShort: undefined, lastAge: 120 }, 'lasts past age 120'],
  ])('notes on the chart whether the money lasts: %j', (figures, note) => {
    expect(chartNote(figures)).toBe(note);
  });

  it('writes the history change with its sign', () => {
    expect(historyChangeText(100_000, 50_000, '2026-01-01')).toBe('\u2212$500 since January 1, 2026');
    expect(historyChangeText(100_000, 100_000, '2026-01-01')).toBe('+$0 since January 1, 2026');
  });
});
