// @vitest-environment happy-dom
// The Banking page over the preview store, through the real application state: the guards a
// browser case cannot time (a second click while a save runs), the paging of a long register and
// its edits, which the page makes without reading the register whole.
// Dates past four-digit years are a browser case: happy-dom's date input drops them itself.
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/preact';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { AppState } from '../../app/app-state';
import { Root } from '../../root/Root';
import { loadEveryPage } from '../../root/page-modules';
import { MockClient } from '../../preview/mock-client';
import { longDate, shortDate } from '../../engine/date-format';
import { REGISTER_PAGE } from './register/RegisterCard';

// The pages' chunks are fetched up front, so a tab draws its page as soon as it is chosen.
beforeAll(loadEveryPage);
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

/** A promise the test settles itself, to hold a Store call open. */
function held() {
  let release = () => {};
  const promise = new Promise<void>((resolve) => (release = resolve));
  return { promise, release };
}

async function openBanking(client: MockClient) {
  const state = new AppState(client, false);
  render(<Root state={state} />);
  await act(() => state.open());
  fireEvent.click(screen.getByRole('tab', { name: 'Banking' }));
  await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
  return state;
}

const cardOf = (title: string) => screen.getByRole('heading', { name: title }).closest('section') as HTMLElement;

function type(input: HTMLElement, value: string) {
  fireEvent.input(input, { target: { value } });
}

describe('the Banking page', () => {
  it('saves a rule once however often "+ Add rule" is clicked while it saves', async () => {
    const client = new MockClient();
    const save = held();
    const upsert = vi.spyOn(client, 'upsertRecurringRule').mockImplementation(async () => {
      await save.promise;
      return 'r';
    });
    const state = await openBanking(client);
    const card = within(cardOf('Recurring'));
    type(card.getByLabelText('Description'), 'Gym');
    type(card.getByLabelText('Amount (USD)'), '25');
    const add = card.getByRole('button', { name: '+ Add rule' });
    fireEvent.click(add);
    fireEvent.click(add);
    await act(() => Promise.resolve());
    expect((add as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(add);
    await act(async () => {
      save.release();
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(upsert).toHaveBeenCalledTimes(1);
    expect((add as HTMLButtonElement).disabled).toBe(false);
    state.dispose();
  });

  it('posts the missed months of a rule paused for three months when it is resumed, uncleared', async () => {
    const client = new MockClient();
    const now = new Date();
    const monthsAgo = (n: number) => new Date(Date.UTC(now.getUTCFullYear(), now.getUTCMonth() - n, 1)).toISOString().slice(0, 10);
    await client.upsertRecurringRule({
      id: 'gym',
      accountId: 'chk1',
      descr: 'Gym',
      memo: 'recurring',
      type: 'debit',
      amountCents: 2500,
      frequency: 'monthly',
      anchorDay: 1,
      nextDate: monthsAgo(3),
      active: false,
    });
    const state = await openBanking(client);
    const card = within(cardOf('Recurring'));
    await card.findByRole('button', { name: 'Resume' });
    fireEvent.click(card.getByRole('button', { name: 'Resume' }));
    await card.findByRole('button', { name: 'Pause' });
    const posted = (await client.listTransactions('chk1')).filter((entry) => entry.descr === 'Gym');
    expect(posted.map((entry) => [entry.date, entry.cleared])).toEqual([3, 2, 1, 0].map((n) => [monthsAgo(n), false]));
    expect(cardOf('Recurring').querySelector('.rule-text')?.textContent).toBe(`Gym · \u2212$25.00 · monthly · next ${shortDate(monthsAgo(-1))}`);
    state.dispose();
  });

  it('follows "Post the rest now" run by run, and Undo takes the whole posting back', async () => {
    const client = new MockClient();
    // Yearly since 1800: opening posts 120 entries and leaves the rest due.
    await client.upsertRecurringRule({
      id: 'dues', accountId: 'chk1', descr: 'Dues', memo: '', type: 'debit', amountCents: 100, frequency: 'yearly', anchorDay: 1,
      nextDate: '1800-01-01', active: true,
    });
    const left = new Date().getUTCFullYear() - 1800 + 1 - 120;
    const post = client.postRecurringBacklog.bind(client);
    const midway = held();
    vi.spyOn(client, 'postRecurringBacklog').mockImplementation(async (accountId, today, onProgress) => {
      onProgress?.(50, 100);
      await midway.promise;
      return post(accountId, today, onProgress);
    });
    const state = await openBanking(client);
    const card = within(cardOf('Recurring'));
    // The stored entries, and the count the page's figures come from: the register is never read whole.
    const entries = async () => [
      (await client.listTransactions('chk1')).filter((entry) => entry.descr === 'Dues').length,
      state.app!.data.registerTotals!.chk1!.count - 21,
    ];
    await card.findByText(`${left} due entries are still to post: each launch posts at most 120 per rule.`);
    const rule = cardOf('Recurring').querySelector('.rule-text')?.textContent;

    fireEvent.click(card.getByRole('button', { name: 'Post the rest now' }));
    await card.findByText('Posting 100 entries: 50 written (50%)');
    expect((card.getByRole('button', { name: 'Post the rest now' }) as HTMLButtonElement).disabled).toBe(true);
    await act(async () => {
      midway.release();
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    await card.findByText(`Posted ${left} entries; the rules are up to date.`);
    expect(await entries()).toEqual([120 + left, 120 + left]);
    const bar = screen.getByText(`Posted ${left} recurring entries.`).closest('.undo-bar') as HTMLElement;

    fireEvent.click(within(bar).getByRole('button', { name: 'Undo' }));
    await card.findByText(`${left} due entries are still to post: each launch posts at most 120 per rule.`);
    expect(await entries()).toEqual([120, 120]);
    expect(cardOf('Recurring').querySelector('.rule-text')?.textContent).toBe(rule);
    expect(card.queryByText(/^Posted /)).toBeNull();
    state.dispose();
  });

  it('records a balanced reconciliation once however often "Finish" is clicked', async () => {
    const client = new MockClient();
    const save = held();
    const add = vi.spyOn(client, 'addReconciliation').mockImplementation(async () => {
      await save.promise;
      return 'r';
    });
    const state = await openBanking(client);
    const card = within(cardOf('Reconcile'));
    fireEvent.click(card.getByRole('button', { name: 'Reconcile…' }));
    type(card.getByLabelText('Statement ending balance (USD)'), '8235.73');
    card.getByText('Balanced ✓');
    const finish = card.getByRole('button', { name: 'Finish reconciliation' }) as HTMLButtonElement;
    expect(finish.disabled).toBe(false);
    fireEvent.click(finish);
    fireEvent.click(finish);
    await act(() => Promise.resolve());
    expect(finish.disabled).toBe(true);
    await act(async () => {
      save.release();
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(add).toHaveBeenCalledTimes(1);
    expect(add).toHaveBeenCalledWith({ accountId: 'chk1', statementDate: expect.any(String), statementBalanceCents: 823573 });
    state.dispose();
  });

  it('reconciles with Enter, says so once, warns when an entry it covered is uncleared, and closes with Escape', async () => {
    const state = await openBanking(new MockClient());
    const card = within(cardOf('Reconcile'));
    fireEvent.click(card.getByRole('button', { name: 'Reconcile…' }));
    // Opening the card reads the registers for its list.
    await card.findAllByRole('checkbox');
    const list = () => card.getAllByRole('checkbox').map((box) => [box.closest('label')!.textContent, (box as HTMLInputElement).checked]);
    expect(list()).toEqual([
      ['Jul 07 · Dr. Ferrand — copay · \u2212$40.00', false],
      ['Jul 14 · Mortgage — First National · \u2212$1,850.00', false],
    ]);
    // A tick clears the entry and keeps it listed, so a wrong one can be taken back.
    fireEvent.click(card.getAllByRole('checkbox')[0]!);
    expect(list()[0]).toEqual(['Jul 07 · Dr. Ferrand — copay · \u2212$40.00', true]);
    expect(card.getByText(/^Cleared balance:/).textContent).toBe('Cleared balance: $8,195.73');
    fireEvent.click(card.getAllByRole('checkbox')[0]!);
    expect(list()[0]![1]).toBe(false);

    const balance = card.getByLabelText('Statement ending balance (USD)');
    type(balance, '8235.73');
    await act(async () => {
      fireEvent.keyDown(balance, { key: 'Enter' });
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    const today = new Date().toISOString().slice(0, 10);
    expect(card.getAllByText(`Reconciled through ${longDate(today)} at $8,235.73.`)).toHaveLength(1);
    expect(card.queryByText(/no longer matches/)).toBeNull();

    const rent = state.app!.data.txns.chk1!.find((entry) => entry.cleared && entry.date <= today)!;
    act(() => state.app!.updateTxn(rent.id, 'chk1', { cleared: false }));
    await card.findByText(`The cleared balance no longer matches your reconciliation of ${longDate(today)}: an entry on or before that date was uncleared, changed or added since.`);
    act(() => state.app!.updateTxn(rent.id, 'chk1', { cleared: true }));
    await waitFor(() => expect(card.queryByText(/no longer matches/)).toBeNull());

    fireEvent.click(card.getByRole('button', { name: 'Reconcile…' }));
    await act(async () => {
      fireEvent.keyDown(card.getByLabelText('Statement date'), { key: 'Escape' });
    });
    expect(card.queryByRole('button', { name: 'Finish reconciliation' })).toBeNull();
    expect(document.activeElement).toBe(card.getByRole('button', { name: 'Reconcile…' }));
    state.dispose();
  });

  it('puts the cursor back in the first field after adding an entry', async () => {
    const client = new MockClient();
    const state = await openBanking(client);
    const card = within(cardOf('Add entry'));
    type(card.getByLabelText('Description'), 'Coffee');
    type(card.getByLabelText('Amount'), '4.5');
    fireEvent.click(card.getByRole('button', { name: 'Add' }));
    expect(document.activeElement).toBe(card.getByLabelText('Date'));
    await waitFor(async () => expect((await client.listTransactions('chk1')).at(-1)).toMatchObject({ descr: 'Coffee', amountCents: 450, type: 'debit' }));
    state.dispose();
  });

  it('draws a long register a page at a time, newest first', async () => {
    const client = new MockClient();
    const state = await openBanking(client);
    await act(async () => {
      for (let i = 0; i < 250; i++) {
        state.app!.addTxn({
          accountId: 'chk1',
          date: `2027-01-${String((i % 28) + 1).padStart(2, '0')}`,
          descr: `Bulk ${i}`,
          memo: '',
          type: 'debit',
          amountCents: 100,
          cleared: true,
        });
      }
    });
    const register = within(cardOf('Register — Primary Checking'));
    const rows = () => register.getAllByRole('row').slice(1);
    await register.findByText(`Showing the newest 100 of ${21 + 250} entries`);
    expect(rows()).toHaveLength(REGISTER_PAGE);
    // Same-date entries keep the order they were added: the later one is above.
    expect(rows()[0].textContent).toBe(`✓${shortDate('2027-01-28')}Bulk 223−$1.00$6,095.73✎×`);
    expect(rows()[1].textContent).toBe(`✓${shortDate('2027-01-28')}Bulk 195−$1.00$6,096.73✎×`);
    fireEvent.click(register.getByRole('button', { name: 'Show more' }));
    await waitFor(() => expect(rows()).toHaveLength(2 * REGISTER_PAGE));
    state.dispose();
  });

  it('edits a register it never reads whole: the row changes at once, the tiles when the write lands, and Undo puts both back', async () => {
    const state = await openBanking(new MockClient());
    const register = within(cardOf('Register — Primary Checking'));
    const tiles = () => document.querySelector('.balance-tiles')!.textContent;
    const summary = () => cardOf('Register — Primary Checking').querySelector('.register-summary')!.textContent;
    const row = () => register.getAllByRole('row')[1]!;
    const mark = () => row().querySelector<HTMLButtonElement>('button.mark')!;
    await waitFor(() => expect(register.getAllByRole('row')).toHaveLength(22));
    const [tilesBefore, summaryBefore, rowBefore, markBefore] = [tiles(), summary(), row().textContent, mark().title];

    fireEvent.click(mark());
    // Drawn before any answer of the Store: the row repaints from the click alone.
    expect(mark().title).not.toBe(markBefore);
    await waitFor(() => expect(tiles()).not.toBe(tilesBefore));
    fireEvent.click(await screen.findByRole('button', { name: 'Undo' }));
    await waitFor(() => expect(tiles()).toBe(tilesBefore));
    await waitFor(() => expect(mark().title).toBe(markBefore));

    fireEvent.click(within(row()).getByRole('button', { name: 'Delete entry' }));
    expect(row().textContent).not.toBe(rowBefore);
    await waitFor(() => expect(summary()).not.toBe(summaryBefore));
    fireEvent.click(await screen.findByRole('button', { name: 'Undo' }));
    await waitFor(() => expect(row().textContent).toBe(rowBefore));
    expect([tiles(), summary()]).toEqual([tilesBefore, summaryBefore]);
    expect(state.app!.data.txns).toEqual({});
    state.dispose();
  });
});
