// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { render as renderInto } from 'preact';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { MockClient } from '../preview/mock-client';
import { AppState, WRITE_FAILED_MESSAGE } from '../app/app-state';
import { Root } from './Root';
import { loadEveryPage } from './page-modules';

// The pages' chunks are fetched up front, so a tab draws its page as soon as it is chosen.
beforeAll(loadEveryPage);
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

async function shown(state: AppState): Promise<void> {
  render(<Root state={state} />);
  await act(() => state.open());
}

describe('Root', () => {
  it('shows the opening screen, then the reason a start failed in plain words, with a way to try again', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const view = render(<Root state={null} />);
    screen.getByText('Opening your plan…');
    view.rerender(<Root state={null} startError={new TypeError('no bridge')} />);
    screen.getByText('Something went wrong opening your data: something unexpected went wrong (the details are in the console)');
    screen.getByRole('button', { name: 'Try again' });
  });

  it('shows a failure that came before its first frame was drawn, rather than opening for good', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const client = new MockClient();
    client.getPlanDoc = () => Promise.reject(new Error('no such table: plan_doc'));
    const state = new AppState(client, true);
    const host = document.body.appendChild(document.createElement('div'));
    // As the start-up does: drawn, then loaded at once, before any effect of the first draw ran.
    renderInto(<Root state={state} />, host);
    await state.open();
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(host.textContent).toContain(
      'Something went wrong opening your data: something unexpected went wrong (the details are in the console)',
    );
    renderInto(null, host);
    host.remove();
  });

  it('names the launch backups folder the shell reports when the data file is not a database', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const requests: string[] = [];
    vi.stubGlobal('__TALLOWMERE_SHELL__', true);
    vi.stubGlobal('webkit', {
      messageHandlers: {
        tallowmere: {
          postMessage: async (request: string) => {
            requests.push(JSON.parse(request).command);
            return { dataDir: '/data/tallowmere', backupDir: '/data/tallowmere/backups' };
          },
        },
      },
    });
    const client = new MockClient();
    client.getPlanDoc = () => Promise.reject(new Error('file is not a database'));
    await shown(new AppState(client, true));
    screen.getByText('Tallowmere could not open its data file.');
    await screen.findByText(/the last ten are in \/data\/tallowmere\/backups\./);
    screen.getByRole('button', { name: 'Try again' });
    expect(requests).toEqual(['data_location']);
  });

  it('draws the header with the long date and the preview chip, and switches tabs', async () => {
    const state = new AppState(new MockClient(), false);
    await shown(state);
    screen.getByText('Browser preview — sample data');
    screen.getByText(/^[A-Z][a-z]+day, [A-Z][a-z]+ \d{1,2}, \d{4}$/);
    expect(screen.getByRole('tab', { name: 'Overview' }).className).toBe('on');
    fireEvent.click(screen.getByRole('tab', { name: 'Goals' }));
    expect(screen.getByRole('tab', { name: 'Goals' }).className).toBe('on');
    expect(screen.getByRole('tab', { name: 'Overview' }).className).not.toBe('on');
    state.dispose();
  });

  it('moves between tabs with the arrow, Home and End keys, keeping only the selected tab in the Tab order, and names each page once', async () => {
    const state = new AppState(new MockClient(), false);
    await shown(state);
    const selected = () => screen.getAllByRole('tab').filter((t) => t.getAttribute('aria-selected') === 'true').map((t) => t.textContent);
    const stops = () => screen.getAllByRole('tab').filter((t) => t.tabIndex === 0).map((t) => t.textContent);
    expect([selected(), stops()]).toEqual([['Overview'], ['Overview']]);
    const steps: [string, string][] = [['ArrowLeft', 'Settings'], ['ArrowRight', 'Overview'], ['ArrowRight', 'Banking'], ['End', 'Settings'], ['Home', 'Overview']];
    for (const [key, tab] of steps) {
      fireEvent.keyDown(document.activeElement === document.body ? screen.getByRole('tab', { name: 'Overview' }) : document.activeElement!, { key });
      expect([key, selected(), stops(), document.activeElement?.textContent]).toEqual([key, [tab], [tab], tab]);
      expect(screen.getAllByRole('heading', { level: 1 })).toHaveLength(1);
    }
    expect(screen.getByRole('tabpanel').getAttribute('aria-labelledby')).toBe(screen.getByRole('tab', { name: 'Overview' }).id);
    state.dispose();
  });

  it('raises the banner over the tabs when a background write fails, keeping the change', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const client = new MockClient();
    client.deleteGoal = () => Promise.reject(new Error('database is locked'));
    const state = new AppState(client, true);
    await shown(state);
    screen.getByText('Local SQLite — data stays on this device');
    await act(async () => {
      state.app!.deleteGoal('1');
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(screen.getByRole('alert').textContent).toBe(WRITE_FAILED_MESSAGE);
    expect(screen.queryByText('Emergency fund')).toBeNull();
    state.dispose();
  });
});
