// The colour theme: a per-device preference in local storage, resolved against the operating
// system's colour scheme and written to the root element, where every colour token is keyed.
import { THEME_STORAGE_KEY } from '../constants';
import { tellShellTheme } from '../native/window-theme';

export type ThemePreference = 'light' | 'dark' | 'system';
export type ResolvedTheme = 'light' | 'dark';

const DARK_QUERY = '(prefers-color-scheme: dark)';
/** Told the theme drawn and the preference behind it, whoever changed them. */
export type ThemeListener = (theme: ResolvedTheme, preference: ThemePreference) => void;

// The preference has one owner, this module: the header toggle and the Appearance card both
// listen here, so they never disagree about the choice.
const listeners = new Set<ThemeListener>();

/** The stored preference; anything but exactly "light" or "dark" means "system". */
export function readThemePreference(): ThemePreference {
  let stored: string | null = null;
  try {
    stored = localStorage.getItem(THEME_STORAGE_KEY);
  } catch {
    // Storage can be unavailable (privacy mode); the system scheme still applies.
  }
  return stored === 'light' || stored === 'dark' ? stored : 'system';
}

function systemPrefersDark(): boolean {
  return typeof matchMedia === 'function' && matchMedia(DARK_QUERY).matches;
}

/** Resolves a preference to the theme actually drawn. */
export function resolveTheme(preference: ThemePreference): ResolvedTheme {
  if (preference === 'system') return systemPrefersDark() ? 'dark' : 'light';
  return preference;
}

/** The theme currently on the root element. */
export function currentTheme(): ResolvedTheme {
  return document.documentElement.dataset.theme === 'dark' ? 'dark' : 'light';
}

/** Resolves and applies a preference, then tells every listener. */
export function applyTheme(preference: ThemePreference): ResolvedTheme {
  const theme = resolveTheme(preference);
  document.documentElement.dataset.theme = theme;
  tellShellTheme(theme);
  for (const listener of listeners) listener(theme, preference);
  return theme;
}

/** Stores a preference chosen by the user and applies it. */
export function setThemePreference(preference: ThemePreference): ResolvedTheme {
  try {
    localStorage.setItem(THEME_STORAGE_KEY, preference);
  } catch {
    // Not persisted, but the choice still applies for this session.
  }
  return applyTheme(preference);
}

/** Registers a listener for theme changes; returns the function that removes it. */
export function onThemeChange(listener: ThemeListener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Applies the stored theme and keeps following the system scheme while "system" is stored. */
export function startTheme(): void {
  applyTheme(readThemePreference());
  if (typeof matchMedia !== 'function') return;
  matchMedia(DARK_QUERY).addEventListener('change', () => {
    // Read afresh: the user may have chosen a fixed theme since start-up.
    if (readThemePreference() === 'system') applyTheme('system');
  });
}
