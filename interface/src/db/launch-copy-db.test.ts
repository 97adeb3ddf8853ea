import { afterEach, expect, it, vi } from 'vitest';
import { listLaunchCopies, restoreLaunchCopy } from '../native/launch-copies';
import { LaunchCopyDb } from './launch-copy-db';

afterEach(() => vi.unstubAllGlobals());

/** Stands in for the shell: answers each command from `answers`, recording the calls. */
function shellAnswering(answers: Record<string, (args: Record<string, unknown>) => unknown>) {
  const calls: [string, Record<string, unknown>][] = [];
  vi.stubGlobal('__TALLOWMERE_SHELL__', true);
  vi.stubGlobal('webkit', {
    messageHandlers: {
      tallowmere: {
        postMessage: async (request: string) => {
          const { command, args } = JSON.parse(request) as { command: string; args: Record<string, unknown> };
          calls.push([command, args]);
          return { json: JSON.stringify(answers[command](args)) };
        },
      },
    },
  });
  return calls;
}

it('lists, reads and restores copies by the names the shell gives', async () => {
  const copy = { name: 'tallowmere-1767225600.db', modifiedAt: '2026-01-01T00:00:00Z', sizeBytes: 24576 };
  const calls = shellAnswering({
    launch_copies_list: () => [copy],
    launch_copy_open: ({ name }) => `launch-copy:${String(name)}`,
    sql_select_rows: () => ({ columns: ['user_version'], rows: [[7]] }),
    sql_close: () => null,
    launch_copy_restore: () => ({ savedAs: 'tallowmere-before-restore-1767225700.db' }),
  });
  expect(await listLaunchCopies()).toEqual([copy]);

  const db = await LaunchCopyDb.open(copy.name);
  expect(await db.select('PRAGMA user_version')).toEqual([{ user_version: 7 }]);
  await db.close();
  expect(await restoreLaunchCopy(copy.name)).toEqual({ savedAs: 'tallowmere-before-restore-1767225700.db' });

  expect(calls).toEqual([
    ['launch_copies_list', {}],
    ['launch_copy_open', { name: copy.name }],
    ['sql_select_rows', { db: 'launch-copy:tallowmere-1767225600.db', sql: 'PRAGMA user_version', values: [] }],
    ['sql_close', { db: 'launch-copy:tallowmere-1767225600.db' }],
    ['launch_copy_restore', { name: copy.name }],
  ]);
});
