// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/preact';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { AppState } from '../../app/app-state';
import { Root } from '../../root/Root';
import { loadEveryPage } from '../../root/page-modules';
import { MockClient } from '../../preview/mock-client';

// The pages' chunks are fetched up front, so a tab draws its page as soon as it is chosen.
beforeAll(loadEveryPage);
afterEach(cleanup);

async function openGoals(): Promise<AppState> {
  const state = new AppState(new MockClient(), false);
  render(<Root state={state} />);
  await act(() => state.open());
  fireEvent.click(screen.getByRole('tab', { name: 'Goals' }));
  return state;
}

function field(scope: HTMLElement, caption: string): HTMLInputElement | HTMLSelectElement {
  return within(scope).getByText(caption, { selector: 'label.field > span' }).parentElement!.querySelector('input, select')!;
}

function type(input: HTMLInputElement | HTMLSelectElement, text: string): void {
  input.value = text;
  fireEvent.input(input);
}

const goalCards = () => [...document.querySelectorAll<HTMLElement>('.goal-card')];
const calculator = () => document.querySelector<HTMLElement>('.loan-calculator')!;
const tileValues = () => [...calculator().querySelectorAll('.tile')].map((t) => [t.querySelector('.val')!.textContent, t.querySelector('.sub')!.textContent]);

describe('GoalsPage', () => {
  it('shows each goal with its progress and stores edits in cents, refusing text that is not an amount', async () => {
    const state = await openGoals();
    const [fund, roof] = goalCards();
    expect(fund!.querySelector('.goal-progress')!.textContent).toBe('$19,400 of $25,000 · 78% — by 2026');
    expect(roof!.querySelector('.bar > span')!.className).toBe('bad');

    type(field(roof!, 'Saved so far'), '12000.505');
    expect(state.data!.goals[1]).toMatchObject({ label: 'New roof', currentCents: 1_200_051, targetCents: 3_000_000 });
    type(field(roof!, 'Target'), '-5');
    expect(field(roof!, 'Target').getAttribute('aria-invalid')).toBe('true');
    expect(state.data!.goals[1]!.targetCents).toBe(3_000_000);
    type(field(roof!, 'By year'), '2031.5');
    expect(state.data!.goals[1]!.deadlineYear).toBe(2032);
    state.dispose();
  });

  it('shows a goal without a year as an empty "By year" field under a hint, and stores the year typed, the hinted one too', async () => {
    const state = await openGoals();
    const roof = () => goalCards()[1]!;
    const hinted = state.app!.baseYear + 2;
    act(() => state.app!.upsertGoal({ ...state.data!.goals[1]!, deadlineYear: null }));
    const year = field(roof(), 'By year') as HTMLInputElement;
    expect([year.value, year.placeholder, year.getAttribute('aria-invalid')]).toEqual(['', String(hinted), 'false']);

    type(year, String(hinted));
    expect(state.data!.goals[1]!.deadlineYear).toBe(hinted);
    expect(roof().querySelector('.goal-progress')!.textContent).toBe(`$8,100 of $30,000 · 27% — by ${hinted}`);
    // Emptied again, the field holds no year, and neither does the goal.
    type(field(roof(), 'By year'), '');
    expect(state.data!.goals[1]!.deadlineYear).toBeNull();
    expect(roof().querySelector('.goal-progress')!.textContent).toBe('$8,100 of $30,000 · 27%');
    state.dispose();
  });

  it('adds a goal of 10,000 due in two years and removes a goal at once', async () => {
    const state = await openGoals();
    fireEvent.click(screen.getByRole('button', { name: '+ Add goal' }));
    const added = goalCards()[2]!;
    expect((field(added, 'Goal') as HTMLInputElement).value).toBe('New goal');
    expect(added.querySelector('.goal-progress')!.textContent).toBe(`$0 of $10,000 · 0% — by ${state.app!.baseYear + 2}`);

    fireEvent.click(within(goalCards()[0]!).getByRole('button', { name: 'Remove goal' }));
    expect(state.data!.goals.map((g) => g.label)).toEqual(['New roof', 'New goal']);
    state.dispose();
  });

  it('prices a car from the preset, rounds the term and turns the down payment into a goal', async () => {
    const state = await openGoals();
    screen.getByText('Principal & interest only — property taxes, insurance, and HOA come on top.');
    type(field(calculator(), 'What are you financing?'), 'auto');
    fireEvent.change(field(calculator(), 'What are you financing?'));
    expect(['Price', 'Down payment', 'Rate % / yr', 'Term (months)'].map((c) => field(calculator(), c).value)).toEqual(['35,000', '5,000', '7', '60']);
    expect(tileValues()[0]).toEqual(['$594.04', 'on $30,000 financed']);
    expect(screen.queryByText(/Principal & interest only/)).toBeNull();

    type(field(calculator(), 'Term (months)'), '-3');
    fireEvent.focusOut(field(calculator(), 'Term (months)'));
    expect(field(calculator(), 'Term (months)').value).toBe('1');
    expect(tileValues()[1]).toEqual(['$175', 'over 1 months']); // a month's interest at 7 % on 30,000
    type(field(calculator(), 'Term (months)'), '12.6');
    expect(tileValues()[1]![1]).toBe('over 13 months');

    fireEvent.click(screen.getByRole('button', { name: 'Save down payment as a goal' }));
    expect(within(calculator()).getByRole('status').textContent).toBe('Added "Car down payment" as a $5,000 goal.');
    expect(state.data!.goals[2]).toMatchObject({ label: 'Car down payment', targetCents: 500_000, currentCents: 0, deadlineYear: state.app!.baseYear + 3 });
    expect(goalCards()).toHaveLength(3);
    // A second press updates that goal rather than adding its twin.
    type(field(calculator(), 'Down payment'), '6000');
    fireEvent.click(screen.getByRole('button', { name: 'Save down payment as a goal' }));
    expect(within(calculator()).getByRole('status').textContent).toBe('Updated "Car down payment" to a $6,000 goal.');
    expect(goalCards()).toHaveLength(3);
    expect(state.data!.goals[2]).toMatchObject({ label: 'Car down payment', targetCents: 600_000 });

    // Choosing a preset clears the message; a house keeps the car's price.
    type(field(calculator(), 'What are you financing?'), 'mortgage15');
    fireEvent.change(field(calculator(), 'What are you financing?'));
    expect(within(calculator()).getByRole('status').textContent).toBe('');
    expect(field(calculator(), 'Price').value).toBe('35,000');
    state.dispose();
  });

  it('starts the calculator over after the tab is left', async () => {
    const state = await openGoals();
    type(field(calculator(), 'Down payment'), '400000');
    expect(tileValues()).toEqual([
      ['$0.00', 'on $0 financed'],
      ['$0', 'over 360 months'],
      ['$400,000', 'down payment + every payment'],
    ]);
    fireEvent.click(screen.getByRole('tab', { name: 'Overview' }));
    fireEvent.click(screen.getByRole('tab', { name: 'Goals' }));
    expect(tileValues()).toEqual([
      ['$1,769.79', 'on $280,000 financed'],
      ['$357,125', 'over 360 months'],
      ['$707,125', 'down payment + every payment'],
    ]);
    state.dispose();
  });
});
