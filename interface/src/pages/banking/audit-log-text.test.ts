import { describe, expect, it } from 'vitest';
import type { LogVerification } from '../../store/import/pipeline';
import { auditLogText } from './audit-log-text';

const holds = (events: number): LogVerification => ({ ok: true, events, badSeq: null, badAt: null, badBatchId: null });
const breaks = (patch: Partial<LogVerification>): LogVerification => ({
  ok: false,
  events: 9,
  badSeq: 5,
  badAt: '2026-03-01T10:04:05.000Z',
  badBatchId: 'b5',
  ...patch,
});
const history = [{ id: 'b5', filename: 'march.ofx' }];

describe('auditLogText', () => {
  it.each([
    [holds(0), 'Audit log: 0 events, chain verified ✓'],
    [holds(1), 'Audit log: 1 event, chain verified ✓'],
    [holds(12_345), 'Audit log: 12,345 events, chain verified ✓'],
    [
      breaks({}),
      'Audit log: 9 events; the chain breaks at the event of Mar 1, 2026, 10:04:05 AM (batch march.ofx, event 5): ' +
        'the log was changed after it was written, so it and the events after it cannot be trusted.',
    ],
    [breaks({ badBatchId: '0123456789abcdef' }), /\(batch 01234567, event 5\)/],
    [breaks({ badBatchId: null }), /\(no batch, event 5\)/],
    [breaks({ badAt: 'yesterday' }), /breaks at the event of yesterday \(/],
  ])('%o reads %s', (check, text) => {
    const written = auditLogText(check, history, 'UTC');
    if (typeof text === 'string') expect(written).toBe(text);
    else expect(written).toMatch(text);
  });
});
