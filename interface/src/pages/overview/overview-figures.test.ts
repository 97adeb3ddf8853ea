import { describe, expect, it } from 'vitest';
import type { AppData } from '../../app/app-data';
import { emptyAppData } from '../../app/app-data.fixture';
import { simulatePlan } from '../../engine/monte-carlo';
import { buildPlanInput } from '../../engine/plan-input';
import { projectPlan } from '../../engine/projection';
import type { Goal } from '../../model/records';
import { accountLines, goalLines, historySeries, overviewFigures } from './overview-figures';
import type { OverviewApp } from './overview-app';

/** The app slice as the state derives it: plan input, rows and a seeded simulation. */
function appFor(data: AppData): OverviewApp {
  const planInput = buildPlanInput(data);
  return {
    data,
    planInput,
    rows: projectPlan(planInput, 2026),
    quick: simulatePlan(planInput, 2026, 50) ?? null,
    baseYear: 2026,
    importBackup: async () => {},
    deleteLeftOut: async () => {},
  };
}

describe('overview figures', () => {
  it('caps a plan-to age of 100000 at a lifetime and scales the chart without spreading series', () => {
    const figures = overviewFigures(
      appFor(
        emptyAppData((d) => {
          d.doc.assumptions.horizonAge = 100000;
          d.doc.assumptions.retireSpending = 40000;
          d.customs = [{ id: 'a', label: 'IRA', kind: 'traditional', balance: 500000, contribution: 0, employerMatch: 0 }];
        }),
      ),
    );
    expect([figures.planYears, figures.lastAge, figures.retirementIndex]).toEqual([74, 120, 15]);
    expect(figures.chartScale).toBeGreaterThan(500000);
    expect(figures.success).toBeGreaterThanOrEqual(0);
  });

  it('has no years, an undetermined gap and the plan-to age as last age when it is below the age', () => {
    const figures = overviewFigures(
      appFor(
        emptyAppData((d) => {
          d.doc.assumptions.horizonAge = 40;
          d.doc.assumptions.retireSpending = 40000;
        }),
      ),
    );
    expect([figures.planYears, figures.lastAge, figures.retirementIndex, figures.gap, figures.success, figures.chartScale]).toEqual([
      0, 40, 0, undefined, undefined, 1,
    ]);
  });

  it('draws the history against its largest value, or 1, for a history of any length', () => {
    const day = (netWorthCents: number) => ({ date: '2026-01-01', netWorthCents });
    expect(historySeries({ snapshots: [day(-50_000), day(0)] })).toEqual({ values: [-500, 0], scale: 1 });
    const long = Array.from({ length: 300_000 }, (_, i) => day(i * 100));
    expect(historySeries({ snapshots: long }).scale).toBe(299_999);
  });
});

describe('accounts and goals', () => {
  it('lists retirement accounts with money, the pension, then every bank account, each in its own currency', () => {
    const data = emptyAppData((d) => {
      d.customs = [
        { id: 'a', label: 'Roth IRA', kind: 'roth', balance: 0, contribution: 0, employerMatch: 0 },
        { id: 'b', label: 'ISA', kind: 'taxable', balance: 2000, contribution: 0, employerMatch: 0, currency: 'GBP' },
      ];
      d.doc.accounts.pension = { monthlyBenefit: 850, startAge: 65, colaPct: 0, label: '' };
      d.bankAccounts = [{ id: 'c', type: 'Checking', name: 'Everyday', openingBalanceCents: 10_050 }];
      d.txns = { c: [{ id: 't', accountId: 'c', date: '2026-01-02', descr: '', memo: '', type: 'debit', amountCents: 50, cleared: false, importId: null }] };
    });
    expect(accountLines(data)).toEqual([
      { key: 'c-b', label: 'ISA', sub: 'taxable', value: '£2,000' },
      { key: 'pension', label: 'Pension', sub: 'from age 65', value: '$850/mo' },
      { key: 'b-c', label: 'Everyday', sub: 'checking', value: '$100.00' },
    ]);
  });

  it('fills each goal bar up to 100 %, alternating good and bad', () => {
    const goal = (id: string, currentCents: number, targetCents: number): Goal => ({
      id,
      label: id,
      currentCents,
      targetCents,
      deadlineYear: 2030,
    });
    expect(goalLines({ goals: [goal('car', 150_000, 600_000), goal('roof', 900_000, 600_000), goal('trip', 5_000, 0)] })).toEqual([
      { key: 'car', label: 'car', amounts: '$1,500 / $6,000', progress: 25, tone: 'good' },
      { key: 'roof', label: 'roof', amounts: '$9,000 / $6,000', progress: 100, tone: 'bad' },
      { key: 'trip', label: 'trip', amounts: '$50 / $0', progress: 0, tone: 'good' },
    ]);
  });
});
