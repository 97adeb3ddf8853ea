// WebKit's overlay scrollbar shows itself whenever the page's height changes and then fades out,
// so at start-up, while the Overview fills in, a strip at the window's right edge kept changing
// for about two seconds after the page was drawn. The page's scrollbar stays hidden until the
// user first scrolls, points or types; from then on it behaves as the system's always does.
// Classic scrollbars (overlay scrolling switched off) take room in the layout and never fade:
// one is given back before the first paint, since showing it later would move the page sideways.

const WAITS_ATTRIBUTE = 'data-scrollbar';
const FIRST_USE = ['wheel', 'keydown', 'pointermove', 'pointerdown', 'touchstart'] as const;

/** True when scrollbars take no room in the layout: the overlay kind. */
export function scrollbarsOverlay(doc: Document = document): boolean {
  const probe = doc.createElement('div');
  probe.style.cssText = 'position:absolute;top:-200px;width:100px;height:100px;overflow:scroll';
  doc.body.appendChild(probe);
  const room = probe.offsetWidth - probe.clientWidth;
  probe.remove();
  return room === 0;
}

/**
 * Hides the page's scrollbar until the first scroll, pointer move or key press. Called before
 * anything that overflows is laid out: a scrollbar made by that layout shows itself and fades.
 */
export function quietScrollbarUntilUsed(target: Window = window): void {
  const root = target.document.documentElement;
  root.setAttribute(WAITS_ATTRIBUTE, 'waits');
  const show = () => {
    root.removeAttribute(WAITS_ATTRIBUTE);
    for (const type of FIRST_USE) target.removeEventListener(type, show, true);
  };
  for (const type of FIRST_USE) target.addEventListener(type, show, { capture: true, passive: true });
}

/** Gives a classic scrollbar back before the first paint; an overlay one keeps waiting. */
export function keepOnlyOverlayScrollbarQuiet(overlay = scrollbarsOverlay(), doc: Document = document): void {
  if (!overlay) doc.documentElement.removeAttribute(WAITS_ATTRIBUTE);
}
