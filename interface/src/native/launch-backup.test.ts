import { afterEach, beforeEach, expect, it, vi } from 'vitest';

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});
// Each case starts a launch of its own: the module remembers that it answered.
beforeEach(() => vi.resetModules());

function shellAnswering(answer: () => Promise<unknown>) {
  const asked: string[] = [];
  vi.stubGlobal('__TALLOWMERE_SHELL__', true);
  vi.stubGlobal('webkit', {
    messageHandlers: {
      tallowmere: {
        postMessage: (request: string) => {
          asked.push((JSON.parse(request) as { command: string }).command);
          return answer();
        },
      },
    },
  });
  return asked;
}

const take = async () => (await import('./launch-backup')).takeLaunchBackupFailure;

it('answers a failed copy once a launch, in the shell’s words', async () => {
  const asked = shellAnswering(async () => ({ json: '{"failed":true,"error":"Not a directory"}' }));
  const takeFailure = await take();
  expect([await takeFailure(), await takeFailure()]).toEqual(['Not a directory', null]);
  expect(asked).toEqual(['launch_backup_status']);
});

it.each([
  ['a copy that was made', async () => ({ json: '{"failed":false,"error":""}' })],
  ['a shell that does not know the command', () => Promise.reject(new Error('unknown command: launch_backup_status'))],
  ['an answer of another shape', async () => ({ json: '"failed"' })],
])('has nothing to say for %s', async (_, answer) => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  shellAnswering(answer);
  expect(await (await take())()).toBeNull();
});

it('has nothing to say outside the shell', async () => {
  expect(await (await take())()).toBeNull();
});
