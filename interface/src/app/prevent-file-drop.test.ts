// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';
import { preventFileDrop } from './prevent-file-drop';

let stop = () => {};
afterEach(() => stop());

/** A drag event carrying the given kinds of data, dispatched on the body. */
function dispatched(type: 'dragover' | 'drop', types: string[]): Event {
  const event = new Event(type, { bubbles: true, cancelable: true });
  Object.defineProperty(event, 'dataTransfer', { value: { types, files: [] } });
  document.body.dispatchEvent(event);
  return event;
}

describe('dropping files outside a drop target', () => {
  it.each([
    ['dragover', ['Files'], true],
    ['drop', ['Files'], true],
    ['drop', ['text/plain', 'Files'], true],
    ['drop', ['text/plain'], false],
    ['dragover', ['text/uri-list'], false],
  ] as const)('%s carrying %o is cancelled: %s', (type, types, cancelled) => {
    stop = preventFileDrop(window);
    expect(dispatched(type, [...types]).defaultPrevented).toBe(cancelled);
  });

  it('leaves drops alone once removed', () => {
    preventFileDrop(window)();
    expect(dispatched('drop', ['Files']).defaultPrevented).toBe(false);
  });
});
