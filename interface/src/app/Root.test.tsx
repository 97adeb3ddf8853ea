// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { MockClient } from '../preview/mock-client';
import { AppState, WRITE_FAILED_MESSAGE } from './app-state';
import { Root } from './Root';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

async function shown(state: AppState): Promise<void> {
  render(<Root state={state} />);
  await act(() => state.open());
}

describe('Root', () => {
  it('shows the opening screen, then the reason a start failed', () => {
    const view = render(<Root state={null} />);
    screen.getByText('Opening your plan…');
    view.rerender(<Root state={null} startError="Error: no bridge" />);
    screen.getByText('Something went wrong opening your data: Error: no bridge');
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
