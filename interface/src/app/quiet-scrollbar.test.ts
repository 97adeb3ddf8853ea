// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { keepOnlyOverlayScrollbarQuiet, quietScrollbarUntilUsed } from './quiet-scrollbar';

const waits = () => document.documentElement.getAttribute('data-scrollbar');

afterEach(() => document.documentElement.removeAttribute('data-scrollbar'));

describe('the quiet scrollbar', () => {
  it.each(['wheel', 'keydown', 'pointermove', 'pointerdown', 'touchstart'])('shows an overlay scrollbar again at the first %s', (type) => {
    quietScrollbarUntilUsed();
    keepOnlyOverlayScrollbarQuiet(true);
    expect(waits()).toBe('waits');
    window.dispatchEvent(new Event(type));
    expect(waits()).toBeNull();
  });

  it('gives a classic scrollbar back before the first paint, so the page never moves sideways', () => {
    quietScrollbarUntilUsed();
    keepOnlyOverlayScrollbarQuiet(false);
    expect(waits()).toBeNull();
  });
});
