// @vitest-environment happy-dom
import { cleanup, fireEvent, render, screen } from '@testing-library/preact';
import { afterEach, beforeEach, expect, it } from 'vitest';
import { applyTheme } from '../../app/theme';
import { ThemeToggle } from '../../app/ThemeToggle';
import { AppearanceCard } from './AppearanceCard';

beforeEach(() => {
  localStorage.clear();
  window.matchMedia = (() => ({ matches: false, addEventListener: () => {} })) as unknown as typeof window.matchMedia;
});
afterEach(cleanup);

it('keeps the header toggle and the Appearance card on the same choice, whichever is used', () => {
  applyTheme('light');
  render(
    <>
      <ThemeToggle />
      <AppearanceCard />
    </>,
  );
  const chosen = () => screen.getAllByRole('button', { pressed: true }).map((b) => b.textContent);
  expect(chosen()).toEqual(['System']);
  fireEvent.click(screen.getByRole('button', { name: 'Switch to dark mode' }));
  expect([chosen(), document.documentElement.dataset.theme]).toEqual([['Dark'], 'dark']);
  fireEvent.click(screen.getByRole('button', { name: 'Light' }));
  expect([chosen(), document.documentElement.dataset.theme]).toEqual([['Light'], 'light']);
  screen.getByRole('button', { name: 'Switch to dark mode' });
});
