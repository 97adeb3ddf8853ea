import { describe, expect, it } from 'vitest';
import type { LaunchCopyFacts } from '../../app/methods/launch-copy-methods';
import { fileSizeText, launchCopyLine, restoreCopyQuestion } from './launch-copy-text';

const copy = (over: Partial<LaunchCopyFacts>): LaunchCopyFacts => ({
  name: 'tallowmere-2026-12-16T09-05-00.db',
  modifiedAt: '2026-12-16T09:05:00.000Z',
  sizeBytes: 1_300_000,
  entries: 1204,
  netWorth: { date: '2026-12-16', cents: 40_140_050 },
  ...over,
});

describe('the launch copies card', () => {
  it.each([
    ['a copy with entries and a net worth', copy({}), { when: 'Dec 16, 2026, 9:05 AM', size: '1.2 MB', entries: '1,204 entries', netWorth: 'net worth $401,401 on 2026-12-16' }],
    ['a copy in another currency', copy({ currency: 'EUR', entries: 1, netWorth: { date: '2026-01-02', cents: -250 } }), { when: 'Dec 16, 2026, 9:05 AM', size: '1.2 MB', entries: '1 entry', netWorth: 'net worth \u2212€3 on 2026-01-02' }],
    ['a copy that could not be read', copy({ entries: null, netWorth: null, sizeBytes: 900 }), { when: 'Dec 16, 2026, 9:05 AM', size: '900 bytes', entries: 'could not be read', netWorth: 'no net worth recorded' }],
    ['a copy with a time the shell could not give', copy({ modifiedAt: 'unknown', entries: 0, netWorth: null }), { when: 'unknown', size: '1.2 MB', entries: '0 entries', netWorth: 'no net worth recorded' }],
  ])('shows %s', (_name, facts, line) => {
    expect(launchCopyLine(facts, 'UTC')).toEqual(line);
  });

  it.each([
    [0, '0 bytes'], [1, '1 byte'], [1023, '1,023 bytes'], [1024, '1 KB'], [860_000, '840 KB'], [1024 * 1024, '1 MB'], [13_002_342, '12.4 MB'],
  ])('writes %i bytes as %s', (bytes, text) => {
    expect(fileSizeText(bytes)).toBe(text);
  });

  it('asks before a copy replaces everything, naming when it was taken and what it holds', () => {
    expect(restoreCopyQuestion(copy({}), 'UTC')).toBe(
      'Restore the launch copy of Dec 16, 2026, 9:05 AM (1,204 entries)? It replaces everything now in Tallowmere; ' +
        'the current data is saved as a launch copy first, and Tallowmere starts over on the restored one.',
    );
    expect(restoreCopyQuestion(copy({ entries: null }), 'UTC')).toMatch(/^Restore the launch copy of Dec 16, 2026, 9:05 AM\? It replaces/);
  });
});
