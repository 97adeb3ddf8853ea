// Start-up: the theme before the first frame, then the backend, the load and the main screen.
import { render } from 'preact';
import './app/styles/index.css';
import { AppState } from './app/app-state';
import { chooseBackend } from './app/backend';
import { Root } from './root/Root';
import { preventFileDrop } from './app/prevent-file-drop';
import { startTheme } from './app/theme';

declare global {
  interface Window {
    /** Called by the shell when its window is asked to close; the shell waits for it. */
    __tallowmereBeforeClose?: () => Promise<void>;
  }
}

async function start(root: HTMLElement): Promise<void> {
  startTheme();
  preventFileDrop();
  render(<Root state={null} />, root);
  let state: AppState;
  try {
    const { client, native } = await chooseBackend();
    state = new AppState(client, native);
  } catch (failure) {
    render(<Root state={null} startError={failure} />, root);
    return;
  }
  // An edit made just before the window closes must still reach the database.
  window.__tallowmereBeforeClose = () => state.flush();
  window.addEventListener('pagehide', () => void state.flush());
  // The opening screen stays up while the snapshot loads; the first render with the state then
  // has the data (or why it could not be read) at once.
  await state.open();
  render(<Root state={state} />, root);
  // Start-up measurements read these lines: the loaded page is in the document now, and by the
  // next task it has been laid out and drawn.
  console.info(`[tallowmere] data in the page +${Math.round(performance.now())} ms`);
  setTimeout(() => console.info(`[tallowmere] ready +${Math.round(performance.now())} ms`));
}

const root = document.getElementById('root')!;
// Whatever fails on the way to the first frame (a backend that cannot be chosen, a page that
// cannot be drawn) reaches the error screen instead of leaving "Opening your plan…" up for good.
start(root).catch((failure: unknown) => render(<Root state={null} startError={failure} />, root));
