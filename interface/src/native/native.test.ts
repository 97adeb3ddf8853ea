import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke, insideShell } from './bridge';
import { ask } from './confirm';
import { openUrl } from './open-url';
import { printPage } from './print-page';
import { appVersion } from './version';
import { tellShellTheme } from './window-theme';

interface Posted {
  key: string;
  command: string;
  args: Record<string, unknown>;
}

// Stands in for what the shell injects: the flag, the key and the message handler.
function fakeShell(answer: (message: Posted) => unknown): Posted[] {
  const posted: Posted[] = [];
  Object.assign(globalThis, {
    __TALLOWMERE_SHELL__: true,
    __TALLOWMERE_KEY__: 'k3y',
    webkit: {
      messageHandlers: {
        tallowmere: {
          postMessage: async (text: string) => {
            const message = JSON.parse(text) as Posted;
            posted.push(message);
            return answer(message);
          },
        },
      },
    },
  });
  return posted;
}

afterEach(() => {
  const globals = globalThis as Record<string, unknown>;
  delete globals.__TALLOWMERE_SHELL__;
  delete globals.__TALLOWMERE_KEY__;
  delete globals.webkit;
});

describe('the command bridge', () => {
  it('is absent in a plain browser and refuses calls there', async () => {
    expect(insideShell()).toBe(false);
    await expect(invoke('app_version')).rejects.toThrow('the desktop shell is not available');
  });

  it('sends every call with the launch key, the command and its arguments', async () => {
    const posted = fakeShell((message) => (message.command === 'app_version' ? '1.2.0' : null));
    expect(insideShell()).toBe(true);
    expect(await appVersion()).toBe('1.2.0');
    await openUrl('https://tallowmere.app');
    expect(posted).toEqual([
      { key: 'k3y', command: 'app_version', args: {} },
      { key: 'k3y', command: 'open_url', args: { url: 'https://tallowmere.app' } },
    ]);
  });

  it('reads results the shell sends as JSON text', async () => {
    const rows = [{ id: 'a', amount_cents: 1250, memo: null }];
    fakeShell(() => ({ json: JSON.stringify(rows) }));
    expect(await invoke('sql_select', { db: 'sqlite:tallowmere.db', sql: 'SELECT 1', values: [] })).toEqual(rows);
  });

  it('tells the shell the page’s theme, and shrugs off a shell that refuses it', async () => {
    const posted = fakeShell(() => Promise.reject(new Error('unknown command window_theme')));
    tellShellTheme('dark');
    tellShellTheme('light');
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(posted.map((message) => [message.command, message.args])).toEqual([
      ['window_theme', { dark: true }],
      ['window_theme', { dark: false }],
    ]);
  });

  it('prints through the shell on the paper named, and through the browser’s own printing elsewhere', async () => {
    const print = vi.fn();
    vi.stubGlobal('window', { print });
    try {
      await printPage('a4');
      expect(print).toHaveBeenCalledTimes(1);
      const posted = fakeShell(() => null);
      await printPage('letter');
      await printPage('a4');
      expect(posted.map((message) => [message.command, message.args])).toEqual([
        ['print', { paper: 'letter' }],
        ['print', { paper: 'a4' }],
      ]);
      expect(print).toHaveBeenCalledTimes(1);
      // A shell that refuses the call still prints, on the system's paper.
      fakeShell(() => Promise.reject(new Error('unknown command: print')));
      await printPage('letter');
      expect(print).toHaveBeenCalledTimes(2);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('passes the shell’s error text on as the rejection', async () => {
    fakeShell(() => Promise.reject(new Error('refused to open file:///x')));
    await expect(openUrl('file:///x')).rejects.toThrow('refused to open file:///x');
  });
});

describe('the yes/no question', () => {
  it.each([
    ['Yes', {}, true],
    ['No', {}, false],
    ['Delete', { okLabel: 'Delete', cancelLabel: 'Keep' }, true],
    ['Keep', { okLabel: 'Delete', cancelLabel: 'Keep' }, false],
    ['No', { okLabel: 'Delete' }, false],
  ])('answered %s with %j resolves %s', async (label, labels, expected) => {
    fakeShell(() => label);
    expect(await ask('Delete this goal?', { title: 'Tallowmere', kind: 'info', ...labels })).toBe(expected);
  });

  it('asks for the standard pair unless labels are named', async () => {
    const posted = fakeShell(() => 'No');
    await ask('Sure?', { title: 'Tallowmere', kind: 'info' });
    await ask('Sure?', { title: 'Tallowmere', kind: 'info', okLabel: 'Go' });
    expect(posted.map((p) => p.args.buttons)).toEqual(['YesNo', { ok: 'Go', cancel: 'No' }]);
    expect(posted[0].args).toMatchObject({ message: 'Sure?', title: 'Tallowmere', kind: 'info' });
  });
});
