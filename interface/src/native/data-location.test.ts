import { afterEach, expect, it, vi } from 'vitest';
import { dataLocation } from './data-location';

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function shellAnswering(answer: (request: { command: string }) => Promise<unknown>) {
  vi.stubGlobal('__TALLOWMERE_SHELL__', true);
  vi.stubGlobal('webkit', { messageHandlers: { tallowmere: { postMessage: (r: string) => answer(JSON.parse(r)) } } });
}

it('reads both folders from the shell, and has none outside it or from a shell that cannot say', async () => {
  vi.spyOn(console, 'info').mockImplementation(() => {});
  expect(await dataLocation()).toBeNull();

  shellAnswering(async ({ command }) =>
    command === 'data_location' ? { json: '{"dataDir":"/d","backupDir":"/d/backups"}' } : null,
  );
  expect(await dataLocation()).toEqual({ dataDir: '/d', backupDir: '/d/backups' });

  shellAnswering(() => Promise.reject(new Error('unknown command: data_location')));
  expect(await dataLocation()).toBeNull();
  shellAnswering(async () => ({ json: '"/d"' }));
  expect(await dataLocation()).toBeNull();
});
