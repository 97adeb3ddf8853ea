// @vitest-environment happy-dom
import { act, cleanup, fireEvent, screen, waitFor, within } from '@testing-library/preact';
import { afterEach, describe, expect, it } from 'vitest';
import type { AppState } from '../../app/app-state';
import { compareClaimAges } from '../../engine/claim-age';
import { formatHomeMoney } from '../../engine/money-format';
import { chooseIn, fieldIn, openTabOnSample, typeInto } from '../../root/page-on-sample.fixture';

afterEach(cleanup);

const card = (title: string) => screen.getByRole('heading', { name: title }).closest('section')! as HTMLElement;
const tableRows = () =>
  [...card('When should you claim?').querySelectorAll('tbody tr')].map((tr) => [...tr.querySelectorAll('td')].map((td) => td.textContent));

describe('RetirementPage', () => {
  it('compares claiming ages with the engine figures and adopts one', async () => {
    const state = await openTabOnSample('Retirement');
    within(card('When should you claim?')).getByText('Comparing…');
    const expected = compareClaimAges(state.app!.planInput, state.app!.baseYear)!;
    await waitFor(() => expect(tableRows()).toHaveLength(3), { timeout: 3000 });
    expect(tableRows()).toEqual(
      expected.map((o) => [
        o.claimAge === 67 ? '67 · current plan' : String(o.claimAge),
        formatHomeMoney(o.monthly),
        `${Math.round(o.success * 100)}%`,
        formatHomeMoney(o.endP50),
        o.claimAge === 67 ? '' : `Plan on ${o.claimAge}`,
      ]),
    );
    expect(tableRows().map((r) => r[1])).toEqual(['$1,470', '$2,100', '$2,604']);

    fireEvent.click(screen.getByRole('button', { name: 'Plan on 62' }));
    expect(state.data!.doc.socialSecurity).toEqual({ claimAge: 62, estimatedMonthly: 1470 });
    expect(tableRows()[0]![0]).toBe('62 · current plan');
    expect(tableRows().map((r) => r[4])).toEqual(['', 'Plan on 67', 'Plan on 70']);
    state.dispose();
  });

  it('reads the Overview’s success figure in the current plan’s row, and compares the plan’s own age when it is not 62, 67 or 70', async () => {
    const state = await openTabOnSample('Retirement');
    await waitFor(() => expect(tableRows()).toHaveLength(3), { timeout: 3000 });
    await waitFor(() => expect(state.app!.quick).not.toBeNull());
    const overview = `${Math.round(state.app!.quick!.success * 100)}%`;
    expect(tableRows().find((r) => r[0] === '67 · current plan')![2]).toBe(overview);

    typeInto(fieldIn(card('Social Security'), 'Claim age'), '65');
    await waitFor(() => expect(tableRows().map((r) => r[0])).toEqual(['62', '65 · current plan', '67', '70']), { timeout: 3000 });
    await waitFor(() => expect(tableRows()[1]![2]).toBe(`${Math.round(state.app!.quick!.success * 100)}%`));
    state.dispose();
  });

  it.each([
    [
      'no retirement spending',
      (state: AppState) => state.app!.patchDoc((d) => (d.assumptions.retireSpending = 0)),
      'Set retirement spending on the Plan tab to compare claiming ages.',
    ],
    [
      'no projection years',
      (state: AppState) => state.app!.patchDoc((d) => (d.assumptions.horizonAge = 40)),
      'No years to compare — your plan runs to age 40, which is below your current age of 47. Change “Plan to age” in Settings.',
    ],
  ])('says why there is nothing to compare with %s, instead of a table', async (_case, change, text) => {
    const state = await openTabOnSample('Retirement');
    act(() => change(state));
    await waitFor(() => within(card('When should you claim?')).getByText(text), { timeout: 3000 });
    expect(tableRows()).toEqual([]);
    expect(screen.queryByRole('button', { name: /^Plan on/ })).toBeNull();
    state.dispose();
  });

  it('drops the comparison without a benefit and starts over when one is entered', async () => {
    const state = await openTabOnSample('Retirement');
    const benefit = fieldIn(card('Social Security'), "Estimated monthly benefit (today's $)");
    typeInto(benefit, '0');
    expect(screen.queryByRole('heading', { name: 'When should you claim?' })).toBeNull();
    typeInto(benefit, '1800');
    within(card('When should you claim?')).getByText('Comparing…');
    await waitFor(() => expect(tableRows()[1]![1]).toBe('$1,800'), { timeout: 3000 });
    state.dispose();
  });

  it('stores other income typed with separators and refuses what is out of range', async () => {
    const state = await openTabOnSample('Retirement');
    const other = fieldIn(card('Social Security'), 'Part-time / Other') as HTMLInputElement;
    const cases: [string, number][] = [
      ['1,500', 1500],
      ['1.234,56', 1234.56],
      ['', 0],
      ['none', 0],
    ];
    for (const [text, stored] of cases) {
      typeInto(other, text);
      expect(state.data!.doc.otherIncome.monthlyAmount).toBe(stored);
      expect(other.value).toBe(text);
    }
    typeInto(other, '2000000000000');
    expect(other.getAttribute('aria-invalid')).toBe('true');
    within(card('Social Security')).getByText('Enter an amount between 0 and 1,000,000,000,000.');
    expect(state.data!.doc.otherIncome.monthlyAmount).toBe(0);
    state.dispose();
  });

  it('hides the match of a Roth account and shows it again when it turns Traditional', async () => {
    const state = await openTabOnSample('Retirement');
    const row = () => document.querySelectorAll<HTMLElement>('.account-row')[0]!;
    expect(fieldIn(row(), 'Employer match %').value).toBe('4');
    chooseIn(fieldIn(row(), 'Tax treatment'), 'roth');
    expect(within(row()).queryByText('Employer match %')).toBeNull();
    expect(state.data!.customs[0]).toMatchObject({ kind: 'roth', employerMatch: 4 });
    chooseIn(fieldIn(row(), 'Tax treatment'), 'traditional');
    expect(fieldIn(row(), 'Employer match %').value).toBe('4');
    state.dispose();
  });

  it('adds an account and removes an empty one without asking', async () => {
    const state = await openTabOnSample('Retirement');
    fireEvent.click(screen.getByRole('button', { name: '+ Add account' }));
    const added = state.data!.customs[5]!;
    expect(added).toMatchObject({ label: 'New account', kind: 'traditional', balance: 0, contribution: 0, employerMatch: 0 });
    expect('currency' in added).toBe(false);
    fireEvent.click(screen.getByRole('button', { name: 'Remove New account' }));
    await waitFor(() => expect(state.data!.customs).toHaveLength(5));
    expect(document.querySelector('dialog')).toBeNull();
    state.dispose();
  });
});
