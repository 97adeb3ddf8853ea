// @vitest-environment happy-dom
// Tabs whose page arrives after they are chosen: drawn when the chunk comes, or the reason it
// did not. Nothing is fetched up front here, unlike the page tests.
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { AppState } from '../app/app-state';
import { MockClient } from '../preview/mock-client';
import { loadedPage } from './page-modules';
import { PAGE_LOAD_FAILED_MESSAGE, Root } from './Root';

// The Portfolio page's chunk cannot be fetched, as when its file is missing from the build.
vi.mock('../pages/portfolio/PortfolioPage', () => {
  throw new Error('Importing a module script failed.');
});

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

async function shown(): Promise<AppState> {
  const state = new AppState(new MockClient(), false);
  render(<Root state={state} />);
  await act(() => state.open());
  return state;
}

// A chunk's first load in the test runner compiles its modules: seconds, not milliseconds.
const arrived = { timeout: 10_000 };

describe('pages in chunks of their own', () => {
  it('draws a page chosen before its chunk arrived as soon as it arrives', async () => {
    const state = await shown();
    expect(loadedPage('goals')).toBeUndefined();
    fireEvent.click(screen.getByRole('tab', { name: 'Goals' }));
    expect(screen.getByRole('tabpanel').querySelector('section, .card')).toBeNull();
    await screen.findByRole('button', { name: '+ Add goal' }, arrived);
    state.dispose();
  });

  it('says so when a page cannot be fetched, and the other tabs still work', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const state = await shown();
    fireEvent.click(screen.getByRole('tab', { name: 'Portfolio' }));
    expect((await screen.findByRole('alert', {}, arrived)).textContent).toBe(PAGE_LOAD_FAILED_MESSAGE);
    expect(logged.mock.calls[0]?.[0]).toBe('[tallowmere] could not load the portfolio page:');
    fireEvent.click(screen.getByRole('tab', { name: 'Goals' }));
    await screen.findByRole('button', { name: '+ Add goal' }, arrived);
    expect(screen.queryByRole('alert')).toBeNull();
    state.dispose();
  });
});
