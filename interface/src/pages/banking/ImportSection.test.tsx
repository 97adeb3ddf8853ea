// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { useEffect, useState } from 'preact/hooks';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { answerConfirm } from '../../app/answer-confirm.fixture';
import { AppState } from '../../app/app-state';
import { MockClient } from '../../preview/mock-client';
import { HEADERLESS_FEB, HEADERLESS_JAN, SMALL_CSV, SMALL_OFX } from './import-statements.fixture';
import { ImportSection } from './ImportSection';
import { shortDate } from '../../engine/date-format';

afterEach(cleanup);

/** The section over a live preview state, redrawn at every change as the page is. */
function Live({ state, index }: { state: AppState; index: number }) {
  const [, redraw] = useState(0);
  useEffect(() => state.subscribe(() => redraw((n) => n + 1)), [state]);
  const app = state.app!;
  return <ImportSection app={app} account={app.data.bankAccounts[index]!} onReconcile={() => {}} />;
}

async function shown(index = 0) {
  const state = new AppState(new MockClient(), false);
  await state.open();
  // A fresh account, so the sample household's own imports stay out of the history.
  state.app!.addBank();
  await state.flush();
  const last = state.app!.data.bankAccounts.length - 1;
  const view = render(<Live state={state} index={index < 0 ? last : index} />);
  return { state, view, last };
}

const file = (name: string, text: string) => new File([text], name, { type: 'text/plain' });
const button = (name: string) => screen.getByRole('button', { name });
const statusText = () => document.querySelector('.status-text')?.textContent ?? null;

/** Chooses the files and waits for the review, its buttons free once the staging step has ended. */
async function choose(...files: File[]) {
  fireEvent.change(screen.getByTestId('statement-chooser'), { target: { files } });
  await screen.findByText('Review import');
  await waitFor(() => expect(button('Discard').hasAttribute('disabled')).toBe(false));
}

async function acknowledgeAll() {
  for (const each of screen.getAllByRole('button', { name: 'Acknowledge' })) fireEvent.click(each);
  await waitFor(() => expect(button('Commit to register').hasAttribute('disabled')).toBe(false));
}

describe('the import cards', () => {
  it('review, acknowledge and commit a chosen CSV, then list it in the history', async () => {
    const { state, last } = await shown(-1);
    expect(screen.getByText('Import a statement')).toBeTruthy();
    expect(screen.queryByText('Import history')).toBeNull();
    expect(screen.getByTestId('statement-chooser').getAttribute('accept')).toBe('.ofx,.qfx,.qif,.csv,text/csv,.sta,.mt940,.940,.xml,.txt');

    await choose(file('may.csv', SMALL_CSV));
    expect(document.querySelector('.import-summary')!.textContent).toBe(
      'Parsed 2 entries · CSV · net +$1,495.50 · dates read as month/day/year. Nothing is applied until you commit.',
    );
    expect(document.querySelector('.import-summary b')!.textContent).toBe('month/day/year');
    expect(screen.getByText('Line 4: unusable date "someday"')).toBeTruthy();
    expect(screen.getByText(/^Acknowledge the unreadable rows above/)).toBeTruthy();
    expect(button('Commit to register').hasAttribute('disabled')).toBe(true);
    await waitFor(() => expect(screen.getByText('Awaiting review')).toBeTruthy());
    expect(screen.getByText('Awaiting review').closest('td')!.textContent).toBe('Awaiting review · 1 to review');
    // The batch under review offers no "Review" of itself.
    expect(screen.queryByRole('button', { name: 'Review' })).toBeNull();

    await acknowledgeAll();
    expect(screen.getByText('acknowledged')).toBeTruthy();
    expect(screen.queryByText(/^Acknowledge the unreadable rows above/)).toBeNull();

    fireEvent.click(button('Commit to register'));
    await waitFor(() => expect(statusText()).toBe('Committed 2 entries (+$1,495.50).'));
    await screen.findByText('Committed');
    const row = screen.getByText('may.csv').closest('tr')!;
    expect([...row.querySelectorAll('td')].map((td) => td.textContent)).toEqual([
      'may.csv',
      shortDate(new Date()),
      'Committed',
      '2',
      'Roll back',
    ]);
    expect(state.app!.data.txns[state.app!.data.bankAccounts[last]!.id]).toHaveLength(2);
  });

  it('disables the buttons while the commit runs, so a second click commits nothing', async () => {
    const { state, last } = await shown(-1);
    await choose(file('jan.ofx', SMALL_OFX));
    await acknowledgeAll();
    fireEvent.click(button('Commit to register'));
    expect(button('Commit to register').hasAttribute('disabled')).toBe(true);
    expect(button('Discard').hasAttribute('disabled')).toBe(true);
    fireEvent.click(button('Commit to register'));
    // The statement's opening balance is offered; the answer ends the commit.
    await answerConfirm('No');
    await waitFor(() => expect(statusText()).toBe('Committed 2 entries (+$1,157.90).'));
    expect(state.app!.data.txns[state.app!.data.bankAccounts[last]!.id]).toHaveLength(2);
    expect(screen.getAllByText('Committed')).toHaveLength(1);
  });

  it('stages a file dropped on the card, and the first of several', async () => {
    await shown(-1);
    const card = screen.getByText('Import a statement').closest('.import-drop')!;
    const drag = (files: File[]) => ({ dataTransfer: { files, types: ['Files'], dropEffect: 'none' } });
    fireEvent.dragOver(card, drag([]));
    expect(card.querySelector('.card.accent')).not.toBeNull();
    fireEvent.drop(card, drag([file('may.csv', SMALL_CSV), file('jan.ofx', SMALL_OFX)]));
    expect(statusText()).toBe('Reading may.csv…');
    await screen.findByText('Review import');
    await waitFor(() => expect(statusText()).toBe('Only may.csv was read; 1 other file was not read. Drop one statement at a time.'));
    expect(document.querySelector('.card.accent')).toBeNull();
  });

  it.each([
    { getting: 'ready', failure: null },
    { getting: 'ready fails', failure: new TypeError('Importing a module script failed.') },
  ])('gets the import ready once when shown, and a file imports as before when getting $getting', async ({ failure }) => {
    const prepare = vi.spyOn(MockClient.prototype, 'prepareStatementImport');
    if (failure) prepare.mockRejectedValue(failure);
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    try {
      const { view, state, last } = await shown(-1);
      expect(prepare).toHaveBeenCalledTimes(1);
      // Another account is the same visit: nothing is got ready again.
      view.rerender(<Live state={state} index={0} />);
      view.rerender(<Live state={state} index={last} />);
      expect(prepare).toHaveBeenCalledTimes(1);
      await waitFor(() => expect(logged).toHaveBeenCalledTimes(failure ? 1 : 0));
      if (failure) expect(logged).toHaveBeenCalledWith('[tallowmere] getting the statement import ready failed:', failure);
      expect(statusText()).toBeNull();

      await choose(file('may.csv', SMALL_CSV));
      expect(document.querySelector('.import-summary')!.textContent).toMatch(/^Parsed 2 entries · CSV/);
    } finally {
      prepare.mockRestore();
      logged.mockRestore();
    }
  });

  it('discards after a yes, and rolls back through the choice after an edit', async () => {
    const { state, last } = await shown(-1);
    await choose(file('may.csv', SMALL_CSV));
    fireEvent.click(button('Discard'));
    await answerConfirm('Yes');
    await waitFor(() => expect(statusText()).toBe('Import discarded — nothing was changed.'));
    await screen.findByText('Discarded');

    await choose(file('may.csv', SMALL_CSV));
    await acknowledgeAll();
    fireEvent.click(button('Commit to register'));
    await screen.findByText('Roll back');
    const accountId = state.app!.data.bankAccounts[last]!.id;
    const [coffee] = state.app!.data.txns[accountId]!;
    state.app!.updateTxn(coffee!.id, accountId, { cleared: false });

    fireEvent.click(button('Roll back'));
    await screen.findByText('Roll back — you edited some of these entries');
    expect(screen.getByText('1 of 2 imported entries were changed by hand after the import. Choose what happens to them:')).toBeTruthy();
    const edited = document.querySelector('.import-edited tr')!;
    expect([...edited.querySelectorAll('td')].map((td) => td.textContent)).toEqual([shortDate('2026-01-05'), 'Corner Coffee', '$4.50']);
    fireEvent.click(button('Keep my edited entries, remove the rest'));
    await screen.findByText('Rolled back');
    await waitFor(() => expect(statusText()).toBe('Rolled back 1 entry, kept 1 you had edited.'));
    expect(screen.queryByText('Roll back — you edited some of these entries')).toBeNull();
    expect(state.app!.data.txns[accountId]!.map((e) => e.descr)).toEqual(['Corner Coffee']);
  });

  it('starts afresh for another account and reopens a staged batch from the history', async () => {
    const { view, state, last } = await shown(-1);
    await choose(file('may.csv', SMALL_CSV));
    view.rerender(<Live state={state} index={0} />);
    await waitFor(() => expect(screen.getByText('Import a statement')).toBeTruthy());
    expect(screen.queryByText('may.csv')).toBeNull();

    view.rerender(<Live state={state} index={last} />);
    // The reopened review may sit below the fold: its card is brought into view.
    const scrolled: Element[] = [];
    const scroll = vi.spyOn(Element.prototype, 'scrollIntoView').mockImplementation(function (this: Element) {
      scrolled.push(this);
    });
    fireEvent.click(await screen.findByRole('button', { name: 'Review' }));
    await screen.findByText('Review import');
    expect(document.querySelector('.import-summary')!.textContent).toBe(
      'Parsed 2 entries · CSV · net +$1,495.50. Nothing is applied until you commit.',
    );
    expect(screen.getByRole('button', { name: 'Acknowledge' })).toBeTruthy();
    // Its rows are listed with the year, and the box of each row leaves it out.
    expect(screen.getByText('Jan 05, 2026')).toBeTruthy();
    await waitFor(() => expect(scrolled.some((element) => element.contains(screen.getByText('Review import')))).toBe(true));
    scroll.mockRestore();
    fireEvent.click(screen.getByLabelText('Import Corner Coffee'));
    await waitFor(() => expect(document.querySelector('.import-totals')!.textContent).toBe('1 to add (net +$1,500.00) · 1 excluded'));
  });

  it('maps the columns of an unrecognised CSV by hand, remembers the layout and reads the next file with it', async () => {
    await shown(-1);
    fireEvent.change(screen.getByTestId('statement-chooser'), { target: { files: [file('giro-jan.csv', HEADERLESS_JAN)] } });
    await screen.findByText('Import with this mapping');
    expect(screen.getByText(/^The columns of giro-jan.csv were not recognised/)).toBeTruthy();
    const column = (n: number) => screen.getByLabelText(`Column ${n}`) as HTMLSelectElement;
    expect([1, 2, 3, 4].map((n) => column(n).value)).toEqual(['date', 'description', 'amount', 'ignore']);
    const summary = () => document.querySelector('.mapping-summary')?.textContent ?? null;
    expect(summary()).toBe('3 entries from the first 3 rows · net +$595.50');
    expect([...document.querySelectorAll('.mapping-entries tbody tr')].map((row) => row.textContent)).toEqual([
      `${shortDate('2026-01-02')}KARTE 1234 BAECKEREI−$4.50`,
      `${shortDate('2026-01-15')}GEHALT ACME GMBH+$1,500.00`,
      `${shortDate('2026-01-20')}MIETE−$900.00`,
    ]);

    fireEvent.change(column(3), { target: { value: 'description' } });
    expect(column(2).value).toBe('ignore');
    expect(summary()).toBeNull();
    expect(screen.getByText(/^Choose a Date column and an Amount column/)).toBeTruthy();
    expect(button('Import with this mapping').hasAttribute('disabled')).toBe(true);
    fireEvent.change(column(2), { target: { value: 'description' } });
    fireEvent.change(column(3), { target: { value: 'amount' } });
    fireEvent.change(screen.getByLabelText('Dates'), { target: { value: 'mdy' } });
    expect(summary()).toBe('1 entry from the first 3 rows · net −$4.50 · 2 rows could not be read');
    fireEvent.change(screen.getByLabelText('Dates'), { target: { value: 'dmy' } });

    fireEvent.input(screen.getByLabelText('Layout name'), { target: { value: 'Giro' } });
    fireEvent.click(button('Remember this layout'));
    await waitFor(() => expect(statusText()).toBe('Layout remembered as "Giro". The next file laid out like this one is read with it.'));
    fireEvent.click(button('Import with this mapping'));
    await screen.findByText('Commit to register');
    expect(document.querySelector('.import-summary')!.textContent).toBe(
      'Parsed 3 entries · CSV · net +$595.50 · dates read as day/month/year. Nothing is applied until you commit.',
    );
    await waitFor(() => expect(button('Discard').hasAttribute('disabled')).toBe(false));
    fireEvent.click(button('Discard'));
    await answerConfirm('Yes');
    await waitFor(() => expect(statusText()).toBe('Import discarded — nothing was changed.'));

    await choose(file('giro-feb.csv', HEADERLESS_FEB));
    expect(screen.getByText('Read with your remembered layout "Giro".')).toBeTruthy();
    fireEvent.click(button('Change layout'));
    await screen.findByText('Import with this mapping');
    expect((screen.getByLabelText('Layout name') as HTMLInputElement).value).toBe('Giro');
    await waitFor(() => expect(button('Cancel').hasAttribute('disabled')).toBe(false));
    fireEvent.click(button('Cancel'));
    await screen.findByText('Import a statement');
  });
});
