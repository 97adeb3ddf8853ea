// Opening an address outside the app: the system's browser inside the shell, a new tab in the
// browser preview. The shell's URL opener loads on first use, so it stays out of the main bundle.
import { insideShell } from './bridge';

/** Opens `url` outside the app; a failure is logged, since there is nothing the user could do. */
export function openExternal(url: string): void {
  if (!insideShell()) {
    window.open(url, '_blank', 'noopener');
    return;
  }
  import('./open-url')
    .then(({ openUrl }) => openUrl(url))
    .catch((failure: unknown) => console.error('[tallowmere] open URL failed:', failure));
}
