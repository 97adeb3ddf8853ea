// Telling the shell whether the page is dark, so what the system draws for the window follows
// it: WebKit draws a drop-down's open list with the system's toolkit, which the page's colours
// (and its `color-scheme`) never reach.
import { insideShell, invoke } from './bridge';

/** Passes the theme on inside the shell; in a browser, or a shell without the command, nothing happens. */
export function tellShellTheme(theme: 'light' | 'dark'): void {
  if (!insideShell()) return;
  // Only the look of the lists depends on it; an older shell refuses the call, which is harmless.
  invoke<null>('window_theme', { dark: theme === 'dark' }).catch(() => {});
}
