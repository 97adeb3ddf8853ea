// Start-up: the theme before the first frame, then the backend, the load and the main screen.
import { type ComponentChild, render } from 'preact';
import './app/styles/index.css';
import { AppState } from './app/app-state';
import { chooseBackend } from './app/backend';
import { Root } from './root/Root';
import { preventFileDrop } from './app/prevent-file-drop';
import { startTheme } from './app/theme';
import { keepOnlyOverlayScrollbarQuiet, quietScrollbarUntilUsed } from './app/quiet-scrollbar';

declare global {
  interface Window {
    /** Called by the shell when its window is asked to close; the shell waits for it. */
    __tallowmereBeforeClose?: () => Promise<void>;
  }
}

// A later launch draws the Overview within about a third of a second of the page starting; an
// opening screen drawn before it only cost a frame (layout, paint, the word mark's font) on the
// way. It is shown only when the data takes longer than this to arrive.
const OPENING_SCREEN_DELAY_MS = 400;
let openingTimer: ReturnType<typeof setTimeout> | undefined;

/** Draws `view` in place of whatever is up, the opening screen still to come included. */
function draw(view: ComponentChild, root: HTMLElement): void {
  clearTimeout(openingTimer);
  render(view, root);
}

async function start(root: HTMLElement): Promise<void> {
  startTheme();
  quietScrollbarUntilUsed();
  preventFileDrop();
  // The database code starts loading before anything else is done.
  const backend = chooseBackend();
  openingTimer = setTimeout(() => render(<Root state={null} />, root), OPENING_SCREEN_DELAY_MS);
  let state: AppState;
  try {
    const { client, native } = await backend;
    state = new AppState(client, native);
  } catch (failure) {
    draw(<Root state={null} startError={failure} />, root);
    return;
  }
  // An edit made just before the window closes must still reach the database.
  window.__tallowmereBeforeClose = () => state.flush();
  window.addEventListener('pagehide', () => void state.flush());
  // The first render with the state has the data (or why it could not be read) at once.
  await state.open();
  draw(<Root state={state} />, root);
  // After the render, so the scrollbar probe's layout is the one the Overview's first frame needs
  // anyway; at the start it laid out the empty page a first time on the way to the first call.
  keepOnlyOverlayScrollbarQuiet();
  // Start-up measurements read these lines: the loaded page is in the document now; the next
  // frame's callback runs before that frame is laid out and painted, and a task it queues runs
  // once it has been (a task queued now could run before the frame).
  console.info(`[tallowmere] data in the page +${Math.round(performance.now())} ms`);
  requestAnimationFrame(() => setTimeout(() => console.info(`[tallowmere] ready +${Math.round(performance.now())} ms`)));
}

const root = document.getElementById('root')!;
// Whatever fails on the way to the first frame (a backend that cannot be chosen, a page that
// cannot be drawn) reaches the error screen instead of leaving "Opening your plan…" up for good.
start(root).catch((failure: unknown) => draw(<Root state={null} startError={failure} />, root));
