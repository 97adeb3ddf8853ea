// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { App } from '../../app/app-data';
import { AppState } from '../../app/app-state';
import { defaultBackupDocument } from '../../model/backup-document';
import { MockClient } from '../../preview/mock-client';
import type { SimulationResult } from '../../engine/monte-carlo';
import { OverviewPage } from './OverviewPage';

afterEach(cleanup);

async function appFor(edit?: (client: MockClient) => Promise<void>): Promise<{ state: AppState; app: App }> {
  const client = new MockClient();
  await edit?.(client);
  const state = new AppState(client, false);
  await state.open();
  return { state, app: state.app! };
}

function tileOf(caption: string): HTMLElement {
  return screen.getByText(caption).parentElement!;
}

describe('OverviewPage', () => {
  it('greets a new default plan with the fresh-start card and empty readiness', async () => {
    const { state, app } = await appFor((c) => c.importPrototype(defaultBackupDocument()));
    render(<OverviewPage app={app} navigate={() => {}} />);
    screen.getByText('Starting fresh?');
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Your plan');
    expect(tileOf('Readiness').querySelector('.val')!.textContent).toBe('Not set up');
    expect(tileOf('Your gap').querySelector('.val')!.textContent).toBe('—');
    screen.getByText('add retirement spending to make this chart mean something');
    expect(tileOf('Stocks').querySelector('.sub')!.className).toContain('good');
    expect(tileOf('Bank accounts').querySelector('.sub')!.textContent).toBe('2 register accounts');
    state.dispose();
  });

  it('does not offer the sample once spending is set', async () => {
    const { state, app } = await appFor(async (c) => {
      const doc = defaultBackupDocument();
      doc.assumptions.retireSpending = 40000;
      await c.importPrototype(doc);
    });
    render(<OverviewPage app={app} navigate={() => {}} />);
    expect(screen.queryByText('Starting fresh?')).toBeNull();
    state.dispose();
  });

  it('shows the sample household, warns about a missing rate and opens tabs from tiles', async () => {
    const { state, app } = await appFor(async (c) => {
      c.memory.doc!.rates = {};
    });
    const quick: SimulationResult = { ...app.runMC(250)!, success: 0.9 };
    const navigate = vi.fn();
    const { container } = render(<OverviewPage app={{ ...app, quick }} navigate={navigate} />);
    screen.getByText('Exchange rate needed:');
    // Without a rate the 2,006.80 pounds count as dollars.
    expect(tileOf('Net worth').querySelector('.val')!.textContent).toBe('$408,903');
    expect(tileOf('Readiness').querySelector('.val')!.className).toContain('good');
    expect(container.querySelector('path.band-area')!.getAttribute('d')).toMatch(/ Z$/);
    expect(container.querySelector('path.history-line')!.getAttribute('d')!.split(' ')).toHaveLength(9);
    fireEvent.click(screen.getByRole('button', { name: /— open the Portfolio tab$/ }));
    expect(navigate).toHaveBeenCalledWith('portfolio');
    expect(screen.getByText('Barclays Savings').closest('tr')!.querySelector('.num')!.textContent).toBe('£2,006.80');
    state.dispose();
  });

  it('loads the sample household from the fresh-start card', async () => {
    const { state } = await appFor((c) => c.importPrototype(defaultBackupDocument()));
    const view = render(<OverviewPage app={state.app!} navigate={() => {}} />);
    state.subscribe(() => view.rerender(<OverviewPage app={state.app!} navigate={() => {}} />));
    fireEvent.click(screen.getByRole('button', { name: 'Load sample data' }));
    await waitFor(() => expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Marla & Teo · joint plan'));
    expect(screen.queryByText('Starting fresh?')).toBeNull();
    state.dispose();
  });
});
