// A layer over the whole window that behaves as a modal: everything else on the page is inert
// (no focus, no clicks, hidden from assistive technology) and marked so the print sheet hides
// it, the layer's first control takes the focus, and Escape asks the layer to close.
import type { RefObject } from 'preact';
import { useEffect, useRef } from 'preact/hooks';

/** The class the document body carries while a layer is open; print rules key on it. */
export const OVERLAY_OPEN_CLASS = 'overlay-open';

/** Makes the element of `layer` modal while the component is mounted. */
export function useOverlay(layer: RefObject<HTMLElement | null>, onClose: () => void): void {
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const element = layer.current;
    if (!element) return;
    // Elements already inert belong to someone else; they stay as they are.
    const others = [...document.body.children].filter((child) => child !== element && !child.hasAttribute('inert'));
    for (const other of others) other.setAttribute('inert', '');
    document.body.classList.add(OVERLAY_OPEN_CLASS);
    element.querySelector<HTMLElement>('button, [href], input, select, textarea, [tabindex]')?.focus();
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== 'Escape' || event.defaultPrevented) return;
      event.preventDefault();
      close.current();
    };
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('keydown', onKey);
      for (const other of others) other.removeAttribute('inert');
      document.body.classList.remove(OVERLAY_OPEN_CLASS);
    };
  }, [layer]);
}
