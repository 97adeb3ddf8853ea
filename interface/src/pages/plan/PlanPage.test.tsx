// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AppState } from '../../app/app-state';
import * as spending from '../../engine/spending';
import { MockClient } from '../../preview/mock-client';
import { PlanPage } from './PlanPage';

vi.mock('../../engine/spending', async (actual) => {
  const real = await actual<typeof import('../../engine/spending')>();
  return { ...real, spendingFromRegister: vi.fn(real.spendingFromRegister) };
});

afterEach(cleanup);

/** The page on the preview's sample household, redrawn on every change of the state. */
async function openPlan() {
  const state = new AppState(new MockClient(), false);
  await state.open();
  const view = render(<PlanPage app={state.app!} />);
  state.subscribe(() => view.rerender(<PlanPage app={state.app!} />));
  return { state, view };
}

function typeInto(label: string, text: string) {
  fireEvent.input(screen.getByLabelText(label), { target: { value: text } });
}

describe('PlanPage', () => {
  it('checks the plan against the register, and copies the register’s figure into it only once there is enough of it', async () => {
    const { state } = await openPlan();
    await screen.findByText(/^from 15 register entries over 71 days \(3 transfers between your own accounts excluded\)\. Your plan assumes \$72,000\/yr — 82% more than the register shows\.$/);
    screen.getByText(/^Too little register to plan on yet/);
    expect(screen.queryByRole('button', { name: /^Use / })).toBeNull();

    // Five more spending entries make twenty over the same 71 days.
    const account = state.data!.bankAccounts[0]!.id;
    act(() => {
      for (const day of [10, 12, 14, 16, 18]) {
        state.app!.addTxn({ accountId: account, date: `2026-06-${day}`, descr: 'Groceries', memo: '', type: 'debit', amountCents: 12000, cleared: true });
      }
    });
    expect(screen.queryByText(/^Too little register to plan on yet/)).toBeNull();
    const use = screen.getByRole('button', { name: /^Use \$[\d,]+\/yr in the plan$/ });
    const annual = Number(use.textContent!.replace(/[^\d]/g, ''));
    fireEvent.click(use);
    expect(state.data!.doc.assumptions.retireSpending).toBe(annual);
    screen.getByText(/— close to reality\.$/);
    expect((screen.getByLabelText("Retirement spending / yr (today's $)") as HTMLInputElement).value).toBe(annual.toLocaleString('en-US'));
    state.dispose();
  });

  it('works the spending estimate out once, not on every keystroke in the spending fields', async () => {
    const estimate = vi.mocked(spending.spendingFromRegister);
    estimate.mockClear();
    const { state } = await openPlan();
    expect(estimate).toHaveBeenCalledTimes(1);
    for (const text of ['9', '90', '95']) typeInto('Go-go %', text);
    typeInto("Retirement spending / yr (today's $)", '80000');
    expect(state.data!.doc.assumptions.gogo).toBe(95);
    expect(estimate).toHaveBeenCalledTimes(1);
    // A rate edit changes what the pounds count for, so the estimate is worked out again.
    state.app!.patchDoc((doc) => (doc.rates = { GBP: 1.3 }));
    expect(estimate).toHaveBeenCalledTimes(2);
    state.dispose();
  });

  it('stores only numbers the field’s rule accepts', async () => {
    const { state } = await openPlan();
    typeInto('Effective tax rate %', '150');
    typeInto('Slow-go starts at age', '7');
    expect(state.data!.doc.assumptions.taxRate).toBe(15);
    expect(state.data!.doc.assumptions.phase2Age).toBe(75);
    // The reason shown under the field becomes part of its label.
    expect(screen.getByLabelText(/^Effective tax rate %/).getAttribute('aria-invalid')).toBe('true');
    state.dispose();
  });

  it('replaces the hint with a new outflow when an event is added, and removes it at once', async () => {
    const { state } = await openPlan();
    screen.getByText(/^Lump sums in or out/);
    fireEvent.click(screen.getByRole('button', { name: '+ Add event' }));
    expect(screen.queryByText(/^Lump sums in or out/)).toBeNull();
    const [event] = state.data!.events;
    expect(event).toMatchObject({ year: new Date().getFullYear() + 5, amount: 10000, kind: 'outflow', label: 'New event' });
    expect((screen.getByLabelText('Direction') as HTMLSelectElement).value).toBe('outflow');
    typeInto('Year', '2031.5');
    expect(state.data!.events[0].year).toBe(2032);
    fireEvent.click(screen.getByRole('button', { name: 'Remove' }));
    expect(state.data!.events).toEqual([]);
    screen.getByText(/^Lump sums in or out/);
    state.dispose();
  });

  it('warns about health insurance before 65, for both partners, and not from 65', async () => {
    const { state } = await openPlan();
    const card = screen.getByRole('heading', { name: 'Health insurance before Medicare' }).closest('section')!;
    expect(card.textContent).toContain('Retiring at 62 leaves 3 years before Medicare starts at 65 (your partner needs');
    expect(card.querySelector('strong')!.textContent).toBe('3 years');
    state.app!.patchDoc((doc) => (doc.profile.retirementAge = 65));
    expect(screen.queryByText('Health insurance before Medicare')).toBeNull();
    state.dispose();
  });

  it('opens the summary over the page with the focus in it; Escape closes it and the focus returns', async () => {
    const { state } = await openPlan();
    const opener = screen.getByRole('button', { name: 'Print plan summary…' });
    opener.focus();
    fireEvent.click(opener);
    const dialog = screen.getByRole('dialog', { name: 'Financial plan summary' });
    expect(dialog.parentElement).toBe(document.body);
    await vi.waitFor(() => expect(document.activeElement?.textContent).toBe('Print / Save as PDF'));
    expect(document.body.firstElementChild!.hasAttribute('inert')).toBe(true);
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.body.firstElementChild!.hasAttribute('inert')).toBe(false);
    await vi.waitFor(() => expect(document.activeElement).toBe(opener));
    state.dispose();
  });

  it('prints from the preview and closes it with its button', async () => {
    const print = vi.fn();
    // The test document has no print dialog of its own.
    window.print = print;
    const { state } = await openPlan();
    fireEvent.click(screen.getByRole('button', { name: 'Print plan summary…' }));
    fireEvent.click(screen.getByRole('button', { name: 'Print / Save as PDF' }));
    expect(print).toHaveBeenCalledTimes(1);
    fireEvent.click(screen.getByRole('button', { name: 'Close preview' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    state.dispose();
  });
});
