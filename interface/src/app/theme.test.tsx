// @vitest-environment happy-dom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { applyTheme, readThemePreference, startTheme } from './theme';
import { ThemeToggle } from './ThemeToggle';

/** A stand-in for the system colour scheme that the test can flip. */
function fakeSystemScheme() {
  const listeners = new Set<() => void>();
  const query = {
    matches: false,
    addEventListener: (_: string, listener: () => void) => listeners.add(listener),
  };
  window.matchMedia = (() => query) as unknown as typeof window.matchMedia;
  return (dark: boolean) => {
    query.matches = dark;
    for (const listener of listeners) listener();
  };
}

const theme = () => document.documentElement.dataset.theme;

beforeEach(() => localStorage.clear());
afterEach(cleanup);

describe('theme', () => {
  it.each([
    ['light', 'light'],
    ['dark', 'dark'],
    ['Dark', 'system'],
    ['', 'system'],
  ])('reads a stored %j as %s', (stored, preference) => {
    localStorage.setItem('tallowmere_theme', stored);
    expect(readThemePreference()).toBe(preference);
  });

  it('follows the system scheme only while no fixed theme is stored', () => {
    const setSystemDark = fakeSystemScheme();
    startTheme();
    expect(theme()).toBe('light');
    setSystemDark(true);
    expect(theme()).toBe('dark');
    localStorage.setItem('tallowmere_theme', 'light');
    applyTheme('light');
    setSystemDark(false);
    setSystemDark(true);
    expect(theme()).toBe('light');
  });

  it('switches from dark to light from the header toggle, stores it and relabels itself', () => {
    fakeSystemScheme();
    applyTheme('dark');
    render(<ThemeToggle />);
    fireEvent.click(screen.getByRole('button', { name: 'Switch to light mode' }));
    expect(localStorage.getItem('tallowmere_theme')).toBe('light');
    expect(theme()).toBe('light');
    screen.getByRole('button', { name: 'Switch to dark mode' });
    // A change made elsewhere (the Settings page) reaches the toggle too.
    act(() => {
      applyTheme('dark');
    });
    screen.getByRole('button', { name: 'Switch to light mode' });
  });
});
